#pragma once

#include <QString>

// Names one bouquet list: a bouquet number and a kind, written "12t" (TV) or "12r" (radio);
// number 5000 names the list of services that are in no bouquet.
class ListKey
{
public:
    static constexpr int Unassigned = 5000;
    enum Kind
    {
        Invalid = 0,
        Tv = 1,
        Radio = 2
    };

    ListKey() = default;
    ListKey(int number, Kind kind);

    // Accepts leading digits followed by "t" or "r" (either case); anything else gives an invalid key.
    static ListKey parse(const QString& text);

    bool isValid() const { return m_kind != Invalid && m_number >= 0; }
    bool isUnassigned() const { return m_number == Unassigned; }
    int number() const { return m_number; }
    Kind kind() const { return m_kind; }
    // The value of the entries' `service` column (`serv`) that the list shows: 1 TV, 2 radio.
    int serv() const { return m_kind; }
    QString toString() const;

    bool operator==(const ListKey& other) const = default;

private:
    int m_number = 0;
    Kind m_kind = Invalid;
};
