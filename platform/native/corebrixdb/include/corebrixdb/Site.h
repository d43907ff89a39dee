#pragma once
// Site, links, imports, images and point clouds.

#include <cstdint>
#include <utility>
#include <vector>

#include <Owner.h>
#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <geomkit/Pick.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>

// The project base point or the survey point.
class BasePoint : public Element {
  A_DECLARE_RUNTIME_CLASS(BasePoint)
 public:
  BasePoint() = default;
  ~BasePoint() override;

  bool isShared() const noexcept { return m_isShared; }
  void setShared(bool shared) noexcept { m_isShared = shared; }
  const XYZ& getPosition() const noexcept { return m_position; }
  void setPosition(const XYZ& position) noexcept { m_position = position; }

 private:
  bool m_isShared = false;
  XYZ m_position;
};

// Shows the internal origin of the model.
class CoordinateSystemDisplayElem : public Element {
  A_DECLARE_RUNTIME_CLASS(CoordinateSystemDisplayElem)
 public:
  CoordinateSystemDisplayElem() = default;
  ~CoordinateSystemDisplayElem() override;
};

// An element placed with a transform.
class Instance : public Element {
  A_DECLARE_RUNTIME_CLASS(Instance)
 public:
  Instance() = default;
  ~Instance() override;

  const Trf& getTransform() const noexcept { return m_transform; }
  void setTransform(const Trf& transform) noexcept { m_transform = transform; }

 private:
  Trf m_transform;
};

class ImportInstance : public Instance {
  A_DECLARE_RUNTIME_CLASS(ImportInstance)
 public:
  ImportInstance() = default;
  ~ImportInstance() override;
};

class PointCloudInstance : public Instance {
  A_DECLARE_RUNTIME_CLASS(PointCloudInstance)
 public:
  PointCloudInstance() = default;
  ~PointCloudInstance() override;
};

// A named position of the project on its site.
class GeoLocation : public Instance {
  A_DECLARE_RUNTIME_CLASS(GeoLocation)
 public:
  GeoLocation() = default;
  ~GeoLocation() override;
};

// An instance of a linked model.
class ZpoLinkInstance : public Instance {
  A_DECLARE_RUNTIME_CLASS(ZpoLinkInstance)
 public:
  ZpoLinkInstance() = default;
  ~ZpoLinkInstance() override;
};

class ImageInstance : public Element {
  A_DECLARE_RUNTIME_CLASS(ImageInstance)
 public:
  ImageInstance() = default;
  ~ImageInstance() override;
};

// An image type.
class ImageSymbol : public ElementType {
  A_DECLARE_RUNTIME_CLASS(ImageSymbol)
 public:
  ImageSymbol() = default;
  ~ImageSymbol() override;
};

class PointCloudType : public ElementType {
  A_DECLARE_RUNTIME_CLASS(PointCloudType)
 public:
  PointCloudType() = default;
  ~PointCloudType() override;
};

// The site: latitude and longitude in radians.
class GeoSite : public ElementType {
  A_DECLARE_RUNTIME_CLASS(GeoSite)
 public:
  GeoSite() = default;
  ~GeoSite() override;

  double getLatitude() const noexcept { return m_latitude; }
  double getLongitude() const noexcept { return m_longitude; }
  void setLatLong(double latitude, double longitude) noexcept {
    m_latitude = latitude;
    m_longitude = longitude;
  }

 private:
  double m_latitude = 0.0;
  double m_longitude = 0.0;
};

// How a view is exported to the scenery exchange format.
class SceneryZarpoExporterOptions final : public AObject, public ReferenceableClass {
  A_DECLARE_RUNTIME_CLASS(SceneryZarpoExporterOptions)
  COREBRIX_LIVE_COUNT(SceneryZarpoExporterOptions)
 public:
  SceneryZarpoExporterOptions() = default;
  SceneryZarpoExporterOptions(bool exportLinks, int32_t levelOfDetail) noexcept
      : m_exportLinks(exportLinks), m_levelOfDetail(levelOfDetail) {}
  SceneryZarpoExporterOptions(const SceneryZarpoExporterOptions&) = default;
  ~SceneryZarpoExporterOptions() override;

  bool getExportLinks() const noexcept { return m_exportLinks; }
  int32_t getLevelOfDetail() const noexcept { return m_levelOfDetail; }

 private:
  bool m_exportLinks = false;
  int32_t m_levelOfDetail = 8;
};

// How an image is imported into a new image type: the file and its resolution.
class ImageTypeOptions : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ImageTypeOptions)
 public:
  ImageTypeOptions() = default;
  ImageTypeOptions(AString path, int32_t resolution) : m_path(std::move(path)), m_resolution(resolution) {}
  ImageTypeOptions(const ImageTypeOptions&) = default;
  ~ImageTypeOptions();

  const AString& getPath() const noexcept { return m_path; }
  int32_t getResolution() const noexcept { return m_resolution; }

 private:
  AString m_path;
  int32_t m_resolution = 72;
};

// Where an image instance is placed: a point and which point of the image it is. Plain data:
// deleting one only frees it.
class ImagePlacementOptions {
 public:
  ImagePlacementOptions() noexcept = default;
  ImagePlacementOptions(const XYZ& location, int32_t placementPoint) noexcept
      : m_location(location), m_placementPoint(placementPoint) {}
  ImagePlacementOptions(const ImagePlacementOptions&) noexcept = default;
  ImagePlacementOptions& operator=(const ImagePlacementOptions&) noexcept = default;

  const XYZ& getLocation() const noexcept { return m_location; }
  int32_t getPlacementPoint() const noexcept { return m_placementPoint; }

 private:
  XYZ m_location;
  int32_t m_placementPoint = 0;
};

// The position of the project relative to its site: offsets, elevation and angle. Plain data.
class ProjectPosition {
 public:
  ProjectPosition() noexcept = default;
  ProjectPosition(double eastWest, double northSouth, double elevation, double angle) noexcept
      : m_eastWest(eastWest), m_northSouth(northSouth), m_elevation(elevation), m_angle(angle) {}
  ProjectPosition(const ProjectPosition&) noexcept = default;
  ProjectPosition& operator=(const ProjectPosition&) noexcept = default;

  Owner<ProjectPosition> copy() const;

  double getEastWest() const noexcept { return m_eastWest; }
  double getNorthSouth() const noexcept { return m_northSouth; }
  double getElevation() const noexcept { return m_elevation; }
  double getAngle() const noexcept { return m_angle; }

 private:
  double m_eastWest = 0.0;
  double m_northSouth = 0.0;
  double m_elevation = 0.0;
  double m_angle = 0.0;
};

// The path of a model, on disk or on a server.
class ModelPath : public AObject {
  A_DECLARE_RUNTIME_CLASS(ModelPath)
 public:
  explicit ModelPath(AString path = AString()) : m_path(std::move(path)) {}
  ~ModelPath() override;

  const AString& getPath() const noexcept { return m_path; }

 private:
  AString m_path;
};

// Selects the points of a point cloud inside a box.
class PointCloudFilter : public AObject {
  A_DECLARE_RUNTIME_CLASS(PointCloudFilter)
 public:
  PointCloudFilter() = default;
  PointCloudFilter(const XYZ& minimum, const XYZ& maximum) noexcept : m_min(minimum), m_max(maximum) {}
  ~PointCloudFilter() override;

  const XYZ& getMin() const noexcept { return m_min; }
  const XYZ& getMax() const noexcept { return m_max; }

 private:
  XYZ m_min;
  XYZ m_max;
};

// Points read from a point cloud.
class PointCollection {
  COREBRIX_LIVE_COUNT(PointCollection)
 public:
  PointCollection() = default;
  explicit PointCollection(std::vector<XYZ> points) : m_points(std::move(points)) {}
  ~PointCollection();

  const std::vector<XYZ>& getPoints() const noexcept { return m_points; }

 private:
  std::vector<XYZ> m_points;
};
