#pragma once

#include <QProcessEnvironment>
#include <QString>

// A disk read error in the middle of a file, for a program started by a test: a preloaded library makes
// read() of `file` fail with EIO once `afterBytes` of it have been read.
namespace ReadFailure {
QString library();
// `environment` with the library preloaded and aimed at `file` (an absolute path).
QProcessEnvironment environment(QProcessEnvironment environment, const QString& file, qint64 afterBytes);
} // namespace ReadFailure
