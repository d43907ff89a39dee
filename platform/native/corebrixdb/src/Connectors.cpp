/*
 * Creates connector elements on faces of host elements and keeps their host, primary flag, link
 * and system classification consistent. The public create functions all go through create(), which
 * places the connector with placeOn(), decides whether it is the host's primary one and hands it
 * to the document; duct, pipe, conduit and cable tray connectors then get default sizes as
 * built-in parameters. Hosts and linked connectors are held as element ids and looked up in the
 * document when needed. Links are mutual, so both ends have to change together.
 */
#include <corebrixdb/Connectors.h>

#include <foundationnative/ApplicationException.h>
#include <zarpodb/FaultInjection.h>

#include <initializer_list>

namespace {

// Starting sizes, written into the parameters of a new connector.
constexpr double kDefaultDuctWidth = 1.0;
constexpr double kDefaultDuctHeight = 0.5;
constexpr double kDefaultDuctRadius = 0.5;
constexpr double kDefaultPipeRadius = 0.25;
constexpr double kDefaultConduitRadius = 0.1;
constexpr double kDefaultTrayWidth = 1.0;
constexpr double kDefaultTrayHeight = 0.25;

// Gives null for a missing document, an id that finds no element, or an element of another class;
// the kind test is what makes the static_cast valid.
ConnectorElem* connectorOf(ADocument* document, ElementId id) {
  Element* element = document ? document->getElement(id) : nullptr;
  return element && element->isKindOf(ConnectorElem::s_GetARunTimeClass())
             ? static_cast<ConnectorElem*>(element)
             : nullptr;
}

bool contains(std::initializer_list<int32_t> values, int32_t value) {
  for (int32_t v : values)
    if (v == value) return true;
  return false;
}

// Writes only the parameters that belong to the shape: radius for round, width and height for the
// others. For a round profile the height argument is ignored.
void setProfile(Element& element, ConnectorProfileType::Enum shape, double radiusOrWidth, double height) {
  element.setBuiltInParameter(ConnectorParameters::Shape, ElementParameter::ofInteger(shape));
  if (shape == ConnectorProfileType::Round) {
    element.setBuiltInParameter(ConnectorParameters::Radius, ElementParameter::ofDouble(radiusOrWidth));
  } else {
    element.setBuiltInParameter(ConnectorParameters::Width, ElementParameter::ofDouble(radiusOrWidth));
    element.setBuiltInParameter(ConnectorParameters::Height, ElementParameter::ofDouble(height));
  }
}

}  // namespace

ConnectorDomainType::Enum ConnectorElemDomain::getDomainType() const {
  FaultInjector::consult("ConnectorElemDomain::getDomainType");
  return m_domain;
}

// The pointer refers to a member, so it is valid only as long as this connector lives.
const ConnectorElemDomain* ConnectorElem::connectorElemDomain() const {
  FaultInjector::consult("ConnectorElem::connectorElemDomain");
  return &m_domain;
}

// Fills in just the coordinate system; whatever else the data holds is left as it was.
void ConnectorElem::initConnectorData(ConnectorData& data) const {
  FaultInjector::consult("ConnectorElem::initConnectorData");
  data.setConnectorTrf(m_coordinateSystem);
}

bool ConnectorElem::isPrimary() const {
  FaultInjector::consult("ConnectorElem::isPrimary");
  return m_primary;
}

// Keeps one primary connector per host: the flag is taken from the others on the same host before
// it is set here. Outside a document there are no others to visit, and only this flag changes.
void ConnectorElem::assignAsPrimary() {
  FaultInjector::consult("ConnectorElem::assignAsPrimary");
  if (ADocument* document = getDocument()) {
    for (Element* element : *document) {
      if (element != this && element->isKindOf(s_GetARunTimeClass())) {
        auto* other = static_cast<ConnectorElem*>(element);
        // Compares the host element and not the face, so connectors on different faces of one host
        // compete for the same flag.
        if (other->m_hostId == m_hostId) other->m_primary = false;
      }
    }
  }
  m_primary = true;
}

SystemClassification::Enum ConnectorElem::getSystemClassification() const {
  FaultInjector::consult("ConnectorElem::getSystemClassification");
  // The domain stores a plain number. The create functions put a pipe, duct or electrical system
  // type there, so the values of those enums have to match SystemClassification to read back
  // correctly.
  return static_cast<SystemClassification::Enum>(m_domain.getSystemClassification());
}

// The value is tested against the domain before it is stored, so a rejected one leaves the old
// classification in place.
void ConnectorElem::setSystemClassification(SystemClassification::Enum systemType) {
  FaultInjector::consult("ConnectorElem::setSystemClassification");
  if (!isSystemClassificationValid(systemType))
    throw InvalidArgumentException(L"systemType",
                                   L"The system classification does not fit the connector's domain.");
  m_domain.setSystemClassification(systemType);
}

bool ConnectorElem::isSystemClassificationValid(SystemClassification::Enum c) const {
  FaultInjector::consult("ConnectorElem::isSystemClassificationValid");
  using S = SystemClassification;
  // Undefined fits every domain, so a classification can always be cleared.
  if (c == S::Undefined) return true;
  switch (m_domain.getDomainType()) {
    case ConnectorDomainType::Hvac:
      return contains({S::SupplyAir, S::ReturnAir, S::ExhaustAir}, c);
    case ConnectorDomainType::Piping:
      return contains({S::SupplyHydronic, S::ReturnHydronic, S::DomesticHotWater, S::DomesticColdWater,
                       S::Sanitary, S::FireProtectWet, S::FireProtectDry, S::OtherPipe},
                      c);
    case ConnectorDomainType::Electrical:
      return contains({S::PowerCircuit, S::DataCircuit, S::Telephone, S::Security, S::FireAlarm}, c);
    // Domains without a list of their own, such as CableTrayConduit, accept nothing but Undefined.
    default:
      return false;
  }
}

XYZ ConnectorElem::getDirection() const {
  FaultInjector::consult("ConnectorElem::getDirection");
  return m_coordinateSystem.getBasisZ();
}

// Negates X along with Z, a half turn about Y. Negating Z alone would turn a right-handed system
// into a left-handed one. From X (1,0,0), Y (0,1,0), Z (0,0,1) come X (-1,0,0) and Z (0,0,-1), and
// X cross Y still equals Z.
void ConnectorElem::flipDirection() {
  FaultInjector::consult("ConnectorElem::flipDirection");
  const auto negate = [](const XYZ& v) { return XYZ(-v.x, -v.y, -v.z); };
  m_coordinateSystem = Trf(negate(m_coordinateSystem.getBasisX()), m_coordinateSystem.getBasisY(),
                           negate(m_coordinateSystem.getBasisZ()), m_coordinateSystem.getOrigin());
}

ConnectorElem* ConnectorElem::getLinkedConnectorElementForWrite() {
  FaultInjector::consult("ConnectorElem::getLinkedConnectorElementForWrite");
  return connectorOf(getDocument(), m_linkedId);
}

// Replaces the link of this connector; null only removes it. With A linked to B and C to D,
// linking A to C first frees B, then D, and leaves A and C pointing at each other.
void ConnectorElem::setLinkedConnectorElement(ConnectorElem* other) {
  FaultInjector::consult("ConnectorElem::setLinkedConnectorElement");
  if (other == this)
    throw InvalidArgumentException(L"otherConnector", L"A connector cannot be linked to itself.");
  // A link is stored as an id and looked up in the connector's own document, so it could not be
  // resolved across documents.
  if (other && other->getDocument() != getDocument())
    throw InvalidArgumentException(L"otherConnector", L"The connector is in another document.");
  // The old partner must be released while m_linkedId still names it; clearing the id first would
  // leave the partner pointing here.
  if (ConnectorElem* previous = connectorOf(getDocument(), m_linkedId)) previous->m_linkedId = ElementId();
  m_linkedId = ElementId();
  if (!other) return;
  // The new partner may itself be linked elsewhere; its former partner would otherwise keep a
  // one-sided link.
  if (ConnectorElem* previous = connectorOf(getDocument(), other->m_linkedId))
    previous->m_linkedId = ElementId();
  m_linkedId = other->getId();
  other->m_linkedId = getId();
}

// Shared by creation and host changes. All checks come before the first assignment, so a throw
// leaves the connector as it was. A connector cannot be its own host.
void ConnectorElem::placeOn(ADocument* document, const Pick* planarFace, const GEdge* edge) {
  if (!planarFace || !document || !document->getElement(planarFace->getElementId()) ||
      planarFace->getElementId() == getId())
    throw InvalidArgumentException(L"planarFace",
                                   L"The reference is not a face of an element of the document.");
  m_hostId = planarFace->getElementId();
  m_hostFaceIndex = planarFace->getIndex();
  m_onEdge = edge != nullptr;
  // With an edge, the origin moves to the edge's midpoint and the axes stay: ends (0,0,0) and
  // (4,0,2) give (2,0,1). Without one, the coordinate system is not touched.
  if (edge) {
    const XYZ& a = edge->getStart();
    const XYZ& b = edge->getEnd();
    m_coordinateSystem =
        Trf(m_coordinateSystem.getBasisX(), m_coordinateSystem.getBasisY(), m_coordinateSystem.getBasisZ(),
            XYZ((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2));
  }
}

// Returns a pointer to a connector that the document holds. If placement throws, the unique_ptr
// frees the connector and the document is unchanged.
ConnectorElem* ConnectorElem::create(ADocument* document, ConnectorDomainType::Enum domain,
                                     int32_t classification, const Pick* planarFace, const GEdge* edge) {
  auto connector = std::make_unique<ConnectorElem>(ConnectorElemDomain(domain, classification), Trf());
  // Must come before the loop: it rejects a null document, which the loop dereferences, and sets
  // the host id that the loop compares.
  connector->placeOn(document, planarFace, edge);
  bool hostHasPrimary = false;
  for (Element* element : *document)
    if (element->isKindOf(s_GetARunTimeClass()) &&
        static_cast<ConnectorElem*>(element)->m_hostId == connector->m_hostId &&
        static_cast<ConnectorElem*>(element)->m_primary)
      hostHasPrimary = true;
  // The first connector on a host becomes primary; later ones do not displace it.
  connector->m_primary = !hostHasPrimary;
  // Taken before the move, which empties the unique_ptr.
  ConnectorElem* p = connector.get();
  document->addElement(std::move(connector));
  return p;
}

ConnectorElem* ConnectorElem::createPipeConnector(ADocument* document, PipeSystemType::Enum pipeSystemType,
                                                  const Pick* planarFace) {
  FaultInjector::consult("ConnectorElem::createPipeConnector");
  ConnectorElem* c = create(document, ConnectorDomainType::Piping, pipeSystemType, planarFace, nullptr);
  // Pipe connectors get a radius but no shape parameter, unlike those that go through
  // setProfile().
  c->setBuiltInParameter(ConnectorParameters::Radius, ElementParameter::ofDouble(kDefaultPipeRadius));
  return c;
}

ConnectorElem* ConnectorElem::createPipeConnector(ADocument* document, PipeSystemType::Enum pipeSystemType,
                                                  const Pick* planarFace, const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::createPipeConnector");
  ConnectorElem* c = create(document, ConnectorDomainType::Piping, pipeSystemType, planarFace, edge);
  c->setBuiltInParameter(ConnectorParameters::Radius, ElementParameter::ofDouble(kDefaultPipeRadius));
  return c;
}

ConnectorElem* ConnectorElem::createDuctConnector(ADocument* document, DuctSystemType::Enum ductSystemType,
                                                  ConnectorProfileType::Enum profileShape,
                                                  const Pick* planarFace) {
  // The overload with an edge consults the injector.
  return createDuctConnector(document, ductSystemType, profileShape, planarFace, nullptr);
}

ConnectorElem* ConnectorElem::createDuctConnector(ADocument* document, DuctSystemType::Enum ductSystemType,
                                                  ConnectorProfileType::Enum profileShape,
                                                  const Pick* planarFace, const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::createDuctConnector");
  // Tested before create(), so an unsupported shape leaves no half-made connector in the document.
  if (profileShape != ConnectorProfileType::Round && profileShape != ConnectorProfileType::Rectangular &&
      profileShape != ConnectorProfileType::Oval)
    throw InvalidArgumentException(L"profileShape", L"The profile shape is not round, rectangular or oval.");
  ConnectorElem* c = create(document, ConnectorDomainType::Hvac, ductSystemType, planarFace, edge);
  // The third argument is a radius or a width depending on the shape; oval is sized like
  // rectangular, by width and height.
  setProfile(*c, profileShape,
             profileShape == ConnectorProfileType::Round ? kDefaultDuctRadius : kDefaultDuctWidth,
             kDefaultDuctHeight);
  return c;
}

// Electrical connectors get no shape or size parameters.
ConnectorElem* ConnectorElem::createElectricalConnector(ADocument* document,
                                                        ElectricalSystemType::Enum electricalSystemType,
                                                        const Pick* planarFace) {
  FaultInjector::consult("ConnectorElem::createElectricalConnector");
  return create(document, ConnectorDomainType::Electrical, electricalSystemType, planarFace, nullptr);
}

ConnectorElem* ConnectorElem::createElectricalConnector(ADocument* document,
                                                        ElectricalSystemType::Enum electricalSystemType,
                                                        const Pick* planarFace, const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::createElectricalConnector");
  return create(document, ConnectorDomainType::Electrical, electricalSystemType, planarFace, edge);
}

ConnectorElem* ConnectorElem::createConduitConnector(ADocument* document, const Pick* planarFace) {
  // The overload with an edge consults the injector.
  return createConduitConnector(document, planarFace, nullptr);
}

ConnectorElem* ConnectorElem::createConduitConnector(ADocument* document, const Pick* planarFace,
                                                     const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::createConduitConnector");
  // Undefined is the one classification that isSystemClassificationValid() accepts for this
  // domain.
  ConnectorElem* c = create(document, ConnectorDomainType::CableTrayConduit, SystemClassification::Undefined,
                            planarFace, edge);
  setProfile(*c, ConnectorProfileType::Round, kDefaultConduitRadius, 0.0);
  return c;
}

ConnectorElem* ConnectorElem::createCableTrayConnector(ADocument* document, const Pick* planarFace) {
  // The overload with an edge consults the injector.
  return createCableTrayConnector(document, planarFace, nullptr);
}

ConnectorElem* ConnectorElem::createCableTrayConnector(ADocument* document, const Pick* planarFace,
                                                       const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::createCableTrayConnector");
  ConnectorElem* c = create(document, ConnectorDomainType::CableTrayConduit, SystemClassification::Undefined,
                            planarFace, edge);
  setProfile(*c, ConnectorProfileType::Rectangular, kDefaultTrayWidth, kDefaultTrayHeight);
  return c;
}

void ConnectorElem::changeHostReference(const Pick* planarFace) {
  // The overload with an edge consults the injector.
  changeHostReference(planarFace, nullptr);
}

void ConnectorElem::changeHostReference(const Pick* planarFace, const GEdge* edge) {
  FaultInjector::consult("ConnectorElem::changeHostReference");
  // placeOn() would also refuse a null document, but would blame the planarFace argument.
  if (!getDocument()) throw InvalidOperationApplicationException(L"The connector is in no document.");
  placeOn(getDocument(), planarFace, edge);
}

// The connector's own system is the inner transform, so the given one acts in the outer space.
// Swapping the arguments would apply it along the connector's local axes.
void ConnectorElem::transformBy(const Trf& transform) {
  m_coordinateSystem = composeTransforms(transform, m_coordinateSystem);
}

// The host reference is carried over, but a copied link id would point at a connector that does
// not point back, and a copied primary flag could give the host two primaries.
std::unique_ptr<Element> ConnectorElem::copyForTransform() const {
  auto copy = std::make_unique<ConnectorElem>(m_domain, m_coordinateSystem);
  copy->m_hostId = m_hostId;
  copy->m_hostFaceIndex = m_hostFaceIndex;
  copy->m_onEdge = m_onEdge;
  return copy;
}
