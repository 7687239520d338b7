#pragma once

#include <QStringList>

// `kanalwerk recover [FOLDER]`: rescues the recordings that dead processes left in the recording folder.
class RecoverCommand
{
public:
    static int run(const QStringList& args);
};
