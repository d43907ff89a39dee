#pragma once
// The runtime's generic collections and their interfaces.

#include <clr/HashSet.h>
#include <clr/ICollection.h>
#include <clr/IEnumerable.h>
#include <clr/List.h>
