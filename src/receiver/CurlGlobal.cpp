#include "CurlGlobal.h"

#include <curl/curl.h>

void CurlGlobal::ensureInitialised()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}
