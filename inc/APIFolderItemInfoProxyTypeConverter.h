#pragma once
// Folder items only come out of the native library, each as a clone the proxy owns.

#include <corebrixdb/Views.h>

#include "gensrc/views/APIFolderItemInfoProxy.h"
#include "runtime/ConverterKinds.h"

#include <string_view>

struct APIFolderItemInfoProxyTypeConverter
    : corebrix::Cloned<FolderItemInfo, Quandrel::Zarpo::Proxy::DB::FolderItemInfoProxy> {
  using corebrix::Cloned<FolderItemInfo, Quandrel::Zarpo::Proxy::DB::FolderItemInfoProxy>::NativeToManaged;
  // The caller's pointer variable is read, never changed.
  static void NativeToManaged(FolderItemInfo*& p,
                              clr::Ref<Quandrel::Zarpo::Proxy::DB::FolderItemInfoProxy>& out) {
    NativeToManaged(static_cast<const FolderItemInfo*>(p), out);
  }
  static constexpr std::string_view kName = "APIFolderItemInfoProxyTypeConverter";
};

template <>
struct corebrix::LeafConverter<FolderItemInfo> {
  using type = APIFolderItemInfoProxyTypeConverter;
};
