#include "encoder/cLameEncoderVersion.h"

#include <lame/lame.h>

cLameEncoderVersion::cLameEncoderVersion()
{
    lame_version_t version{};
    get_lame_version_numerical(&version);
    m_majorVersion = version.major;
    m_minorVersion = version.minor;
    m_alphaLevel = version.alpha;
    m_betaLevel = version.beta;
    // At most 129 characters, as the version record holds them.
    m_homePage = QString::fromLatin1(get_lame_url()).left(129);
    m_text = QString::fromLatin1(get_lame_version());
}
