#include "gui/recorder/frmDevices.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "recorder/RecorderTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

frmDevices::frmDevices(QWidget* parent, std::vector<AudioInputs::Input> inputs)
    : QDialog(parent)
    , m_inputs(std::move(inputs))
    , m_devices(new QListWidget(this))
    , m_formats(new QListWidget(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_label1(new QLabel(this))
    , m_label2(new QLabel(this))
    , m_label3(new QLabel(this))
{
    setObjectName(QStringLiteral("frmDevices"));
    m_devices->setObjectName(QStringLiteral("lstdevices"));
    m_formats->setObjectName(QStringLiteral("LstFormat"));
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_ok->setObjectName(QStringLiteral("CmdOK"));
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
    // The scale under the slider reads 0, 10, 20, 30 seconds.
    auto* scale = new QHBoxLayout;
    for (int i = 0; i <= 3; ++i) {
        auto* mark = new QLabel(QString::number(i * 10), this);
        mark->setObjectName(QStringLiteral("Skala%1").arg(i));
        scale->addWidget(mark, 0, i == 0 ? Qt::AlignLeft : (i == 3 ? Qt::AlignRight : Qt::AlignHCenter));
    }
    layout->addLayout(scale, 4, 0, 1, 2);
    layout->addWidget(m_ok, 5, 1, Qt::AlignRight);
    m_slider->setRange(0, 30);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setTickInterval(10);
    bool ok = false;
    const int trail
        = Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen)
              .toInt(&ok);
    m_slider->setValue(ok ? trail : 6);

    const QByteArray stored = Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev).toUtf8();
    for (const AudioInputs::Input& input : m_inputs) {
        if (!(input.formats & 2048)) {
            continue;
        }
        auto* item = new QListWidgetItem(input.description, m_devices);
        item->setData(Qt::UserRole, input.id);
        item->setData(Qt::UserRole + 1, input.formats);
        if (stored.isEmpty() ? input.isDefault : input.id == stored) {
            m_devices->setCurrentItem(item);
        }
    }
    m_noDevice = m_devices->count() == 0;
    connect(m_devices, &QListWidget::itemClicked, this, &frmDevices::lstdevicesClick);
    connect(m_devices, &QListWidget::currentItemChanged, this, &frmDevices::lstdevicesClick);
    connect(m_ok, &QPushButton::clicked, this, &frmDevices::CmdOKClick);
    lstdevicesClick();
}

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

void frmDevices::lstdevicesClick()
{
    m_formats->clear();
    const QListWidgetItem* device = m_devices->currentItem();
    if (!device) {
        return;
    }
    const int formats = device->data(Qt::UserRole + 1).toInt();
    const int stored = Settings::read(SettingsKeys::Local, SettingsKeys::WaveFmt).toInt();
    const QStringList names = RecorderTexts::captureFormatNames();
    for (int bit = 0; bit < 12; ++bit) {
        const int flag = 1 << bit;
        if (!(formats & flag)) {
            continue;
        }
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
    if (device && format && !format->text().isEmpty()) {
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveDev,
            QString::fromUtf8(device->data(Qt::UserRole).toByteArray()));
        Settings::write(
            SettingsKeys::Local, SettingsKeys::WaveFmt, QString::number(format->data(Qt::UserRole).toInt()));
        Settings::write(SettingsKeys::Local, SettingsKeys::WavTrailLen, QString::number(m_slider->value()));
    }
    accept();
}
