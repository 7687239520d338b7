#include "receiver/CurlGlobal.h"

#include <curl/curl.h>

void CurlGlobal::ensureInitialised()
{
    // curl_global_init is not reentrant: run exactly once per process, guarded by the static's own init.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}
