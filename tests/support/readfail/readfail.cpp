// Preloaded into a program under test: read() of the file named in KANALWERK_READFAIL_FILE fails with EIO
// once the file offset reaches KANALWERK_READFAIL_AFTER bytes (a disk read error in the middle of a file).
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

using ReadFunction = ssize_t (*)(int, void*, size_t);

namespace {

// Returns 1 when fd is open on the file named in KANALWERK_READFAIL_FILE and sets *allowed to the
// bytes left before the offset reaches KANALWERK_READFAIL_AFTER; with a limit of 4096 and the
// offset at 4000, 96 bytes are allowed, and at or past 4096, none. Returns 0 when either variable
// is unset or the path cannot be read.
int isTarget(int fd, size_t* allowed)
{
    const char* target = getenv("KANALWERK_READFAIL_FILE");
    const char* after = getenv("KANALWERK_READFAIL_AFTER");
    if (!target || !after)
        return 0;
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink writes no terminating zero, so one byte of path is kept free for the one written
    // below.
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return 0;
    path[n] = 0;
    if (strcmp(path, target) != 0)
        return 0;
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    const off_t limit = off_t(strtoll(after, nullptr, 10));
    if (offset < 0)
        return 0;
    *allowed = offset >= limit ? 0 : size_t(limit - offset);
    return 1;
}

ssize_t guardedRead(ReadFunction real, int fd, void* buffer, size_t count)
{
    size_t allowed = 0;
    if (isTarget(fd, &allowed)) {
        if (allowed == 0) {
            errno = EIO;
            return -1;
        }
        // Shortening a read that starts before the limit stops it from crossing the limit, so the
        // next read starts exactly there and fails.
        if (count > allowed)
            count = allowed;
    }
    return real(fd, buffer, count);
}

} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count)
{
    static ReadFunction real;
    if (!real)
        real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    return guardedRead(real, fd, buffer, count);
}

// The checked read that fortified builds call in place of read goes through the same guard; the
// buffer size is not used.
extern "C" ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size)
{
    static ReadFunction real;
    if (!real)
        real = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    (void)size;
    return guardedRead(real, fd, buffer, count);
}
