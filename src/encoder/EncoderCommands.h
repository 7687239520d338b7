#pragma once

#include <QStringList>

// The encoder's command-line jobs: `encode`, `tags show|write`, `lame-version`. Each returns the exit status.
namespace EncoderCommands {
int runEncode(const QStringList& args);
int runTags(const QStringList& args);
int runLameVersion(const QStringList& args);
} // namespace EncoderCommands
