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
    QPushButton* CmdCancel() const { return m_cancel; }
    QLabel* trailValue() const { return m_trailValue; }
    // The scale's labels 0, 10, 20, 30 (Skala0 to Skala3).
    const std::vector<QLabel*>& scale() const { return m_scale; }
    // Where the slider draws the tick of `value`, in the dialog's coordinates.
    int tickX(int value) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void lstdevicesClick();
    void CmdOKClick();
    void placeScale();

    std::vector<AudioInputs::Input> m_inputs;
    QListWidget* m_devices;
    QListWidget* m_formats;
    QSlider* m_slider;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QLabel* m_trailValue;
    QWidget* m_scaleRow;
    std::vector<QLabel*> m_scale;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label3;
    bool m_noDevice = false;
};
