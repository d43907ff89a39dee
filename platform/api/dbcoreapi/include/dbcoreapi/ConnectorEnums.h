#pragma once
// The managed enumerations of connectors and the systems they join. Each crosses as its 32-bit
// value, unchecked.

#include <cstdint>

namespace Quandrel::Zarpo::Proxy::DB {

// The same values as the native connector domain.
enum class DomainProxy : int32_t {
  DomainUndefined = 0,
  DomainHvac = 1,
  DomainElectrical = 2,
  DomainPiping = 3,
  DomainCableTrayConduit = 4,
};

enum class ConnectorProfileTypeProxy : int32_t {
  Invalid = -1,
  Round = 0,
  Rectangular = 1,
  Oval = 2,
};

enum class MEPSystemClassificationProxy : int32_t {
  UndefinedSystemClassification = 0,
  SupplyAir = 1,
  ReturnAir = 2,
  ExhaustAir = 3,
  SupplyHydronic = 7,
  ReturnHydronic = 8,
  DomesticHotWater = 16,
  DomesticColdWater = 17,
  Sanitary = 18,
  PowerCircuit = 20,
  DataCircuit = 21,
  FireProtectWet = 23,
  FireProtectDry = 24,
  OtherPipe = 29,
};

}  // namespace Quandrel::Zarpo::Proxy::DB

namespace Quandrel::Zarpo::Proxy::DB::Plumbing {

enum class PipeSystemTypeProxy : int32_t {
  UndefinedSystemType = 0,
  SupplyHydronic = 7,
  ReturnHydronic = 8,
  DomesticHotWater = 16,
  DomesticColdWater = 17,
  Sanitary = 18,
  FireProtectWet = 23,
  FireProtectDry = 24,
  OtherPipe = 29,
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Plumbing

namespace Quandrel::Zarpo::Proxy::DB::Mechanical {

enum class DuctSystemTypeProxy : int32_t {
  UndefinedSystemType = 0,
  SupplyAir = 1,
  ReturnAir = 2,
  ExhaustAir = 3,
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Mechanical

namespace Quandrel::Zarpo::Proxy::DB::Electrical {

enum class ElectricalSystemTypeProxy : int32_t {
  UndefinedSystemType = 0,
  PowerCircuit = 20,
  DataCircuit = 21,
  Telephone = 22,
  Security = 25,
  FireAlarm = 26,
};

}  // namespace Quandrel::Zarpo::Proxy::DB::Electrical
