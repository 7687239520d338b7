#pragma once

#include <QHash>

class CSocketMaster;

// Which socket object owns which handle, and the connections a listening socket accepted that no object
// has claimed yet. The sockets that hand connections to each other share one registry; whoever creates the
// sockets owns it and lets it outlive them.
class SocketRegistry
{
public:
    CSocketMaster* owner(int fd) const { return m_owners.value(fd); }
    void setOwner(int fd, CSocketMaster* socket) { m_owners.insert(fd, socket); }
    // Forgets the handle only while `socket` is its registered owner.
    void release(int fd, const CSocketMaster* socket)
    {
        if (m_owners.value(fd) == socket)
            m_owners.remove(fd);
    }

    // The temporary object that holds an accepted connection until a socket claims it with Accept.
    void addPending(int fd, CSocketMaster* temporary) { m_pending.insert(fd, temporary); }
    bool isPending(int fd) const { return m_pending.contains(fd); }
    CSocketMaster* takePending(int fd) { return m_pending.take(fd); }

private:
    QHash<int, CSocketMaster*> m_owners;
    QHash<int, CSocketMaster*> m_pending;
};
