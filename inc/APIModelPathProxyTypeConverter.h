#pragma once
// A model path handed over in an owner becomes the proxy of its registered class, owning it.

#include <corebrixdb/Site.h>
#include <dbapi/ModelPathProxy.h>

#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIModelPathProxyTypeConverter
    : corebrix::OwnedThroughMap<ModelPath, Quandrel::Zarpo::Proxy::DB::ModelPathProxy> {
  static constexpr std::string_view kName = "APIModelPathProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<ModelPath> {
  using type = APIModelPathProxyTypeConverter;
};
