#pragma once

#include "platform/AudioInputs.h"

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

// The device window: sound input, capture format and trail length. Lists only inputs that can record
// 44.1 kHz stereo 16 bit; without one it says so and closes, and recording is refused.
class frmDevices : public QDialog
{
    Q_OBJECT

public:
    // inputs: the system's inputs (tests pass their own); by default AudioInputs::list().
    explicit frmDevices(
        QWidget* parent = nullptr, std::vector<AudioInputs::Input> inputs = AudioInputs::list());

    // Shows the window modally; false when no input qualifies (the message was shown).
    bool run();
    bool noDevice() const { return m_noDevice; }

    QListWidget* lstdevices() const { return m_devices; }
    QListWidget* LstFormat() const { return m_formats; }
    QSlider* Slider1() const { return m_slider; }
    QPushButton* CmdOK() const { return m_ok; }

private:
    void lstdevicesClick();
    void CmdOKClick();

    std::vector<AudioInputs::Input> m_inputs;
    QListWidget* m_devices;
    QListWidget* m_formats;
    QSlider* m_slider;
    QPushButton* m_ok;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label3;
    bool m_noDevice = false;
};
