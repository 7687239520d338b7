#pragma once

#include <Qt>

// What the items of the bouquet tree and of its list windows carry besides their text.
namespace BouquetItemRole {
enum Role
{
    KeyRole = Qt::UserRole,
    TagRole,
    ImageRole,
    CnrRole // the service a list item shows
};
} // namespace BouquetItemRole
