#pragma once
// A model path handed over in an owner becomes the proxy of its registered class, owning it.

#include <corebrixdb/Site.h>
#include <dbapi/ModelPathProxy.h>

#include "runtime/ConverterKinds.h"

#include <source_location>
#include <string_view>

struct APIModelPathProxyTypeConverter
    : corebrix::OwnedThroughMap<ModelPath, Quandrel::Zarpo::Proxy::DB::ModelPathProxy> {
  static constexpr std::string_view kName = "APIModelPathProxyTypeConverter";
  static constexpr corebrix::ConverterSite kSite{__FILE__, __LINE__};
};

template <>
struct corebrix::LeafConverter<ModelPath> {
  using type = APIModelPathProxyTypeConverter;
};
