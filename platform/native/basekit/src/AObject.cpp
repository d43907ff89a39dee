/*
 * Defines the root class record, whose null base ends isDerivedFrom's walk.
 */
#include <basekit/AObject.h>

constinit const ARuntimeClass AObject::s_aRuntimeClass{"AObject", nullptr};

AObject::~AObject() = default;
