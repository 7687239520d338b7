#pragma once

// Where an import's files come from: the receiver (started from the service or the bouquet window) or a file
// of one kind picked on the computer.
enum class ImportSource
{
    None = 0,
    ReceiverServices = 1,
    ReceiverBouquets = 2,
    BouquetsFile = 3,
    ServicesFile = 4,
    MyServicesFile = 5
};

inline bool fromReceiver(ImportSource source)
{
    return source == ImportSource::ReceiverServices || source == ImportSource::ReceiverBouquets;
}
