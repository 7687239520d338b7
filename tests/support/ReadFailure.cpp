/*
 * Adds to a child's environment the preload library and, as variables, the file and the byte count
 * after which its reads start failing.
 */
#include "tests/support/ReadFailure.h"

#include <QFileInfo>

QString ReadFailure::library()
{
    return QStringLiteral(KANALWERK_READFAIL_LIBRARY);
}

QProcessEnvironment ReadFailure::environment(
    QProcessEnvironment environment, const QString& file, qint64 afterBytes)
{
    environment.insert(QStringLiteral("LD_PRELOAD"), library());
    // canonicalFilePath gives an empty string for a file that does not exist yet, so the file must
    // already be there.
    environment.insert(QStringLiteral("KANALWERK_READFAIL_FILE"), QFileInfo(file).canonicalFilePath());
    environment.insert(QStringLiteral("KANALWERK_READFAIL_AFTER"), QString::number(afterBytes));
    return environment;
}
