#pragma once
// The native interface of an external server (the services add-ins register with the
// application, such as external data managers), as this library's wrapper sees it.

#include <foundationnative/InterfaceBase.h>

class IExternalServer : public virtual InterfaceBase {
 public:
  ~IExternalServer() override;
};
