#pragma once
// Connector elements: where a pipe, duct, electrical, conduit or cable-tray system connects to
// an element. A connector sits on a planar face of its host (and optionally on an edge of it),
// has a coordinate system whose z axis is its direction, a domain with a system
// classification, and its profile and sizes as built-in parameters.

#include <cstdint>
#include <memory>

#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <corebrixdb/Transformable.h>
#include <geomkit/Geometry.h>
#include <geomkit/Pick.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/Element.h>

// The physical domains a connector serves.
struct ConnectorDomainType {
  enum Enum : int32_t { Undefined = 0, Hvac = 1, Electrical = 2, Piping = 3, CableTrayConduit = 4 };
};

struct ConnectorProfileType {
  enum Enum : int32_t { Invalid = -1, Round = 0, Rectangular = 1, Oval = 2 };
};

// The classification of the system a connector belongs to.
struct SystemClassification {
  enum Enum : int32_t {
    Undefined = 0,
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
    Telephone = 22,
    FireProtectWet = 23,
    FireProtectDry = 24,
    Security = 25,
    FireAlarm = 26,
    OtherPipe = 29,
  };
};

// The system types of each kind of connector: values of the classification they give.
struct PipeSystemType {
  enum Enum : int32_t { Undefined = 0 };
};
struct DuctSystemType {
  enum Enum : int32_t { Undefined = 0 };
};
struct ElectricalSystemType {
  enum Enum : int32_t { Undefined = 0 };
};

// The built-in parameters that carry a connector's profile and sizes.
struct ConnectorParameters {
  static constexpr int64_t Shape = -1133400;   // integer: a ConnectorProfileType
  static constexpr int64_t Radius = -1133401;  // double, of a round profile
  static constexpr int64_t Width = -1133403;   // double, of a rectangular or oval profile
  static constexpr int64_t Height = -1133404;  // double, of a rectangular or oval profile
};

// The domain of a connector element together with its system classification.
class ConnectorElemDomain {
 public:
  ConnectorElemDomain() noexcept = default;
  ConnectorElemDomain(ConnectorDomainType::Enum domain, int32_t systemClassification) noexcept
      : m_domain(domain), m_systemClassification(systemClassification) {}

  ConnectorDomainType::Enum getDomainType() const;
  int32_t getSystemClassification() const noexcept { return m_systemClassification; }
  void setSystemClassification(int32_t classification) noexcept { m_systemClassification = classification; }

 private:
  ConnectorDomainType::Enum m_domain = ConnectorDomainType::Undefined;
  int32_t m_systemClassification = 0;
};

// A connector's placement as its users read it: filled from the connector on demand.
class ConnectorData {
  COREBRIX_LIVE_COUNT(ConnectorData)
 public:
  ConnectorData() noexcept = default;

  const Trf& getConnectorTrf() const noexcept { return m_coordinateSystem; }
  void setConnectorTrf(const Trf& coordinateSystem) noexcept { m_coordinateSystem = coordinateSystem; }
  const XYZ& getOrigin() const noexcept { return m_coordinateSystem.getOrigin(); }

 private:
  Trf m_coordinateSystem;
};

class ConnectorElem : public Element, public TransformableElement {
  A_DECLARE_RUNTIME_CLASS(ConnectorElem)
 public:
  ConnectorElem() = default;
  ConnectorElem(const ConnectorElemDomain& domain, const Trf& coordinateSystem) noexcept
      : m_domain(domain), m_coordinateSystem(coordinateSystem) {}
  ~ConnectorElem() override;

  // The stored state, for the library's own rules and for tests (consults nothing).
  const Trf& getCoordinateSystem() const noexcept { return m_coordinateSystem; }
  void setDomain(const ConnectorElemDomain& domain) noexcept { m_domain = domain; }
  ElementId getHostId() const noexcept { return m_hostId; }
  int32_t getHostFaceIndex() const noexcept { return m_hostFaceIndex; }
  bool isOnEdge() const noexcept { return m_onEdge; }
  ElementId getLinkedConnectorId() const noexcept { return m_linkedId; }

  const ConnectorElemDomain* connectorElemDomain() const;
  void initConnectorData(ConnectorData& data) const;

  // One connector of each host is primary: the first made on it, or the one last assigned.
  bool isPrimary() const;
  void assignAsPrimary();

  SystemClassification::Enum getSystemClassification() const;
  // Throws InvalidArgumentException for a classification the domain does not allow.
  void setSystemClassification(SystemClassification::Enum systemType);
  // Undefined fits every domain; otherwise the classifications of the domain's systems.
  bool isSystemClassificationValid(SystemClassification::Enum systemClassification) const;

  // The z axis of the coordinate system.
  XYZ getDirection() const;
  // Turns the direction around (z and x axes), keeping the frame right-handed.
  void flipDirection();

  // The linked connector of the document; null when there is none.
  ConnectorElem* getLinkedConnectorElementForWrite();
  // Links both ways, unlinking the previous partners; null unlinks. Throws
  // InvalidArgumentException for this connector itself or one of another document.
  void setLinkedConnectorElement(ConnectorElem* other);

  // New connectors of the document on the referenced planar face of a host element, at the
  // middle of the edge when one is given. Throws InvalidArgumentException ("planarFace") when
  // the reference names no element of the document. Ducts carry their profile and default sizes,
  // pipes a radius; conduits are round and cable trays rectangular.
  static ConnectorElem* createPipeConnector(ADocument* document, PipeSystemType::Enum pipeSystemType,
                                            const Pick* planarFace);
  static ConnectorElem* createPipeConnector(ADocument* document, PipeSystemType::Enum pipeSystemType,
                                            const Pick* planarFace, const GEdge* edge);
  static ConnectorElem* createDuctConnector(ADocument* document, DuctSystemType::Enum ductSystemType,
                                            ConnectorProfileType::Enum profileShape, const Pick* planarFace);
  static ConnectorElem* createDuctConnector(ADocument* document, DuctSystemType::Enum ductSystemType,
                                            ConnectorProfileType::Enum profileShape, const Pick* planarFace,
                                            const GEdge* edge);
  static ConnectorElem* createElectricalConnector(ADocument* document,
                                                  ElectricalSystemType::Enum electricalSystemType,
                                                  const Pick* planarFace);
  static ConnectorElem* createElectricalConnector(ADocument* document,
                                                  ElectricalSystemType::Enum electricalSystemType,
                                                  const Pick* planarFace, const GEdge* edge);
  static ConnectorElem* createConduitConnector(ADocument* document, const Pick* planarFace);
  static ConnectorElem* createConduitConnector(ADocument* document, const Pick* planarFace,
                                               const GEdge* edge);
  static ConnectorElem* createCableTrayConnector(ADocument* document, const Pick* planarFace);
  static ConnectorElem* createCableTrayConnector(ADocument* document, const Pick* planarFace,
                                                 const GEdge* edge);

  // Moves the connector onto another face (and edge) of an element of its document; the same
  // rule as creation. Throws InvalidOperationApplicationException while it is in no document.
  void changeHostReference(const Pick* planarFace);
  void changeHostReference(const Pick* planarFace, const GEdge* edge);

  void transformBy(const Trf& transform) override;
  std::unique_ptr<Element> copyForTransform() const override;

 private:
  static ConnectorElem* create(ADocument* document, ConnectorDomainType::Enum domain, int32_t classification,
                               const Pick* planarFace, const GEdge* edge);
  void placeOn(ADocument* document, const Pick* planarFace, const GEdge* edge);

  ConnectorElemDomain m_domain;
  Trf m_coordinateSystem;
  ElementId m_hostId;
  int32_t m_hostFaceIndex = -1;
  bool m_onEdge = false;
  bool m_primary = false;
  ElementId m_linkedId;
};
