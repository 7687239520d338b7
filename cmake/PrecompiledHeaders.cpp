// Carrier of a precompiled header: the header is the point, this file stays empty.
