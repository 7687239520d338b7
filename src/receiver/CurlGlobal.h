#pragma once

// libcurl's process-wide start-up, done once before the first handle.
class CurlGlobal
{
public:
    static void ensureInitialised();
};
