#pragma once
// The managed interface every external server implements; the bridges test objects against it.

#include <clr/Object.h>

namespace Quandrel::Zarpo::Proxy::DB {

class IExternalServerBase : public virtual clr::Object {};

}  // namespace Quandrel::Zarpo::Proxy::DB
