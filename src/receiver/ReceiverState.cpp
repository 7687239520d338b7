#include "ReceiverState.h"

void ReceiverState::reset()
{
    JobText.clear();
    TelnetResult.clear();
    LinkState = 0;
    ConnectionVerified = false;
    FormatFlags = 0;
    XmlDeclaration.clear();
    LastUploadSucceeded = false;
    HttpdVersion = 0;
    ReceiverMode = 0;
    ReplyText.clear();
}
