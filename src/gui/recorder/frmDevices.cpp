/*
 * Builds the device dialog, which offers the sound inputs and their capture formats and writes the
 * chosen device, format and trail length to the local settings on OK. The constructor fills the
 * device list from the given inputs and reads the stored trail length. Each change of the current
 * device refills the format list through lstdevicesClick. The scale labels under the slider are
 * placed from the style's own tick geometry on every show and resize. run must be used instead of
 * exec so that a machine without a usable input gets a message instead of an empty dialog.
 */
#include "gui/recorder/frmDevices.h"

#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioFormat.h"
#include "recorder/RecorderTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// The inputs are kept in m_inputs; the list items carry each input's id in Qt::UserRole and its
// format bits in UserRole + 1, and the later slots read only those item roles.
frmDevices::frmDevices(QWidget* parent, std::vector<AudioInputs::Input> inputs)
    : QDialog(parent)
    , m_inputs(std::move(inputs))
    , m_devices(new QListWidget(this))
    , m_formats(new QListWidget(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(CoreTexts::answerCancel(), this))
    , m_trailValue(new QLabel(this))
    , m_scaleRow(new QWidget(this))
    , m_label1(new QLabel(this))
    , m_label2(new QLabel(this))
    , m_label3(new QLabel(this))
{
    setObjectName(QStringLiteral("frmDevices"));
    m_devices->setObjectName(QStringLiteral("lstdevices"));
    m_formats->setObjectName(QStringLiteral("LstFormat"));
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_ok->setObjectName(QStringLiteral("CmdOK"));
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_trailValue->setObjectName(QStringLiteral("LblTrail"));
    setWindowTitle(RecorderTexts::devicesTitle());
    m_label1->setText(RecorderTexts::inputDeviceLabel());
    m_label2->setText(RecorderTexts::captureFormatLabel());
    m_label3->setText(RecorderTexts::trailSecondsLabel());

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0);
    layout->addWidget(m_devices, 1, 0);
    layout->addWidget(m_label2, 0, 1);
    layout->addWidget(m_formats, 1, 1);
    layout->addWidget(m_label3, 2, 0, 1, 2);
    layout->addWidget(m_slider, 3, 0, 1, 2);
    layout->addWidget(m_trailValue, 3, 2);
    // The scale under the slider reads 0, 10, 20, 30 seconds, each number under its tick (placeScale).
    for (int i = 0; i <= 3; ++i) {
        auto* mark = new QLabel(QString::number(i * 10), m_scaleRow);
        mark->setObjectName(QStringLiteral("Skala%1").arg(i));
        mark->adjustSize();
        m_scale.push_back(mark);
    }
    m_scaleRow->setMinimumHeight(m_scale.front()->sizeHint().height());
    layout->addWidget(m_scaleRow, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 5, 0, 1, 3);
    m_ok->setDefault(true);
    m_slider->setRange(0, 30);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(10);
    bool ok = false;
    const int trail
        = Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen)
              .toInt(&ok);
    // The label slot is connected before setValue so that loading the stored value updates the
    // text.
    connect(m_slider, &QSlider::valueChanged, this,
        [this](int value) { m_trailValue->setText(RecorderTexts::trailSeconds(value)); });
    // A stored value that is not a number falls back to 6; setValue clamps any number to the 0 to
    // 30 range.
    m_slider->setValue(ok ? trail : 6);
    // Set by hand as well, because setValue emits nothing when the value equals the slider's
    // current value (0 on a fresh slider).
    m_trailValue->setText(RecorderTexts::trailSeconds(m_slider->value()));

    const QByteArray stored = Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev).toUtf8();
    for (const AudioInputs::Input& input : m_inputs) {
        // Inputs without flag 2048 are not listed at all, so every listed input can record the
        // fallback format used in lstdevicesClick.
        if (!(input.formats & 2048)) {
            continue;
        }
        auto* item = new QListWidgetItem(input.description, m_devices);
        item->setData(Qt::UserRole, input.id);
        item->setData(Qt::UserRole + 1, input.formats);
        // Without a stored device the system default is selected, otherwise the input whose id
        // matches; when several match, the last one listed stays current.
        if (stored.isEmpty() ? input.isDefault : input.id == stored) {
            m_devices->setCurrentItem(item);
        }
    }
    // Set once here: the list is not refilled later, so run and noDevice can rely on this value.
    m_noDevice = m_devices->count() == 0;
    connect(m_devices, &QListWidget::itemClicked, this, &frmDevices::lstdevicesClick);
    connect(m_devices, &QListWidget::currentItemChanged, this, &frmDevices::lstdevicesClick);
    connect(m_ok, &QPushButton::clicked, this, &frmDevices::CmdOKClick);
    connect(m_cancel, &QPushButton::clicked, this, &frmDevices::reject);
    // The selection in the loop happened before the connections existed, so the format list is
    // filled here once by hand.
    lstdevicesClick();
}

// Returns true whether the user pressed OK or Cancel; only the no-device case returns false, after
// rejecting without showing the dialog.
bool frmDevices::run()
{
    if (m_noDevice) {
        QMessageBox::critical(parentWidget(), windowTitle(), RecorderTexts::noQualifyingDevice());
        reject();
        return false;
    }
    exec();
    return true;
}

// Refills the format list from the current device's bit mask; with no current device the list
// stays empty.
void frmDevices::lstdevicesClick()
{
    m_formats->clear();
    const QListWidgetItem* device = m_devices->currentItem();
    if (!device) {
        return;
    }
    const int formats = device->data(Qt::UserRole + 1).toInt();
    // An empty or unknown "wavefmt" records 44.1 kHz stereo 16 bit (flag 2048), which every listed input
    // offers; so does a stored format this input lacks. The list shows what a recording would use.
    int stored = AudioFormat::storedFlag();
    // The stored flag is kept only if exactly one bit is set and the device has it: stored 6 has
    // two bits (6 & 5 = 4), so it becomes 2048.
    if (stored == 0 || (stored & (stored - 1)) != 0 || !(formats & stored)) {
        stored = 2048;
    }
    const QStringList names = RecorderTexts::captureFormatNames();
    // Only the 12 low bits are offered. A device mask of 2049, for example, lists the names at
    // index 0 and 11.
    for (int bit = 0; bit < 12; ++bit) {
        const int flag = 1 << bit;
        if (!(formats & flag)) {
            continue;
        }
        // Names are cut or padded to exactly 24 characters; a missing name gives a row of spaces.
        auto* item = new QListWidgetItem(names.value(bit).left(24).leftJustified(24), m_formats);
        item->setData(Qt::UserRole, flag);
        if (flag == stored) {
            m_formats->setCurrentItem(item);
        }
    }
}

void frmDevices::CmdOKClick()
{
    const QListWidgetItem* device = m_devices->currentItem();
    const QListWidgetItem* format = m_formats->currentItem();
    // Nothing is written unless a device and a format are both current, but the dialog is accepted
    // either way.
    if (device && format && !format->text().isEmpty()) {
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveDev,
            QString::fromUtf8(device->data(Qt::UserRole).toByteArray()));
        Settings::write(
            SettingsKeys::Local, SettingsKeys::WaveFmt, QString::number(format->data(Qt::UserRole).toInt()));
        Settings::write(SettingsKeys::Local, SettingsKeys::WavTrailLen, QString::number(m_slider->value()));
    }
    accept();
}

// Mirrors the slider's state in a style option so that the style computes the groove and handle
// for an arbitrary value, not just the current one.
int frmDevices::tickX(int value) const
{
    QStyleOptionSlider option;
    option.initFrom(m_slider);
    option.orientation = m_slider->orientation();
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.tickPosition = m_slider->tickPosition();
    option.tickInterval = m_slider->tickInterval();
    const QRect groove
        = m_slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, m_slider);
    const QRect handle
        = m_slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_slider);
    // The style's own rule for where a value lies: the handle's centre at that value.
    const int span = groove.width() - handle.width();
    // Example: groove at x 0 and 200 wide, handle 20 wide, so span 180; value 10 of 0 to 30 gives
    // 60, and x = 0 + 10 + 60 = 70 in slider coordinates.
    const int x = groove.x() + handle.width() / 2
        + QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span);
    return m_slider->mapTo(this, QPoint(x, 0)).x();
}

void frmDevices::placeScale()
{
    for (size_t i = 0; i < m_scale.size(); ++i) {
        QLabel* mark = m_scale[i];
        // The tick position is converted from dialog coordinates into the scale row's coordinates,
        // because the labels are children of that row.
        const int centre = m_scaleRow->mapFrom(this, QPoint(tickX(int(i) * 10), 0)).x();
        // The label is centred on the tick by moving it left by half its width, a width that
        // adjustSize fixed in the constructor.
        mark->move(centre - mark->width() / 2, 0);
    }
}

// Geometry is only valid once the dialog is laid out, so the labels are placed again on each
// resize and show.
void frmDevices::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeScale();
}

void frmDevices::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placeScale();
}
