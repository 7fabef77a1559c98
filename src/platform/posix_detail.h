#pragma once
// What the POSIX implementations in this folder share. Included by platform/*.cpp only: no other
// layer sees a descriptor.
#include "ownership.h"

// The status of an open descriptor (fstat): what was opened, not what the path names now.
FileStatus StatusOfDescriptor(int fd);
