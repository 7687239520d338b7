#pragma once

#include <QString>

// Sections and keys of the settings store; values are always text.
namespace SettingsKeys {
inline const QString Login = QStringLiteral("login");
inline const QString Local = QStringLiteral("local");

// section "login"
inline const QString IP = QStringLiteral("IP");
inline const QString Pfad = QStringLiteral("Pfad");
inline const QString CnfDir = QStringLiteral("CnfDir");
inline const QString Username = QStringLiteral("Username");
inline const QString Password = QStringLiteral("Password");
// "1" while the keyring, not this file, holds the password (the keyring confirmed the last write).
inline const QString PasswordInKeyring = QStringLiteral("PasswordInKeyring");

// defaults that only the settings window supplies
inline const QString DefaultIP = QStringLiteral("192.168.0.23");
inline const QString DefaultPfad = QStringLiteral("/var/tuxbox/config/zapit/");
inline const QString DefaultCnfDir = QStringLiteral("/var/tuxbox/config/");
inline const QString DefaultUsername = QStringLiteral("root");
inline const QString DefaultPassword = QStringLiteral("vkrz7");

// section "local"
inline const QString Version = QStringLiteral("Version");
inline const QString Mp3RecordDir = QStringLiteral("mp3recorddir");
inline const QString Mp3SaveDir = QStringLiteral("mp3savedir");
inline const QString Mp3Library = QStringLiteral("mp3library");
inline const QString Mp3LibDrive = QStringLiteral("mp3libdrive");
inline const QString Mp3LibSubdir = QStringLiteral("mp3libsubdir");
inline const QString Mp3LibSelTrack = QStringLiteral("mp3libSelTrack");
inline const QString Mp3OptFilter = QStringLiteral("mp3OptFilter");
inline const QString EncodeOptions = QStringLiteral("EncodeOptions");
inline const QString WaveDev = QStringLiteral("wavedev");
inline const QString WaveFmt = QStringLiteral("wavefmt");
inline const QString WavTrailLen = QStringLiteral("wavTrailLen");
inline const QString NoiseLevel = QStringLiteral("NoiseLevel");
inline const QString Lev1 = QStringLiteral("Lev1");
inline const QString Lev2 = QStringLiteral("Lev2");
inline const QString GenreHistory = QStringLiteral("GenreHistory");
// Worker threads of the encoding batch; empty or 0 = as many as cores.
inline const QString EncodeJobs = QStringLiteral("EncodeJobs");
// The bit rate of the ABR and CBR presets in kbit/s; empty = 128.
inline const QString EncodeBitRate = QStringLiteral("EncodeBitRate");

inline const QString DefaultEncodeOptions = QStringLiteral("0");
inline const QString DefaultWavTrailLen = QStringLiteral("6");
inline const QString DefaultNoiseLevel = QStringLiteral("800");
inline const QString DefaultLev1 = QStringLiteral("27");
inline const QString DefaultLev2 = QStringLiteral("7000");
inline constexpr int GenreHistoryMaxLength = 12;
} // namespace SettingsKeys
