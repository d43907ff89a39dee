/*
 * Places the site, link, image and point cloud classes in the run-time class tree and defines
 * their destructors. The one function with work of its own copies a project position.
 */
#include <corebrixdb/Site.h>

A_DEFINE_RUNTIME_CLASS(BasePoint, Element);
A_DEFINE_RUNTIME_CLASS(CoordinateSystemDisplayElem, Element);
// Imports, point clouds, locations and links name Instance as their parent, so a test for Instance
// covers them. ImageInstance hangs directly under Element and is not covered.
A_DEFINE_RUNTIME_CLASS(Instance, Element);
A_DEFINE_RUNTIME_CLASS(ImportInstance, Instance);
A_DEFINE_RUNTIME_CLASS(PointCloudInstance, Instance);
A_DEFINE_RUNTIME_CLASS(GeoLocation, Instance);
A_DEFINE_RUNTIME_CLASS(ZpoLinkInstance, Instance);
A_DEFINE_RUNTIME_CLASS(ImageInstance, Element);
A_DEFINE_RUNTIME_CLASS(ImageSymbol, ElementType);
A_DEFINE_RUNTIME_CLASS(PointCloudType, ElementType);
A_DEFINE_RUNTIME_CLASS(GeoSite, ElementType);
A_DEFINE_RUNTIME_CLASS(ModelPath, AObject);
A_DEFINE_RUNTIME_CLASS(PointCloudFilter, AObject);

BasePoint::~BasePoint() = default;
CoordinateSystemDisplayElem::~CoordinateSystemDisplayElem() = default;
Instance::~Instance() = default;
ImportInstance::~ImportInstance() = default;
PointCloudInstance::~PointCloudInstance() = default;
GeoLocation::~GeoLocation() = default;
ZpoLinkInstance::~ZpoLinkInstance() = default;
ImageInstance::~ImageInstance() = default;
ImageSymbol::~ImageSymbol() = default;
PointCloudType::~PointCloudType() = default;
GeoSite::~GeoSite() = default;
ModelPath::~ModelPath() = default;
PointCloudFilter::~PointCloudFilter() = default;

A_DEFINE_RUNTIME_CLASS(SceneryZarpoExporterOptions, AObject);
SceneryZarpoExporterOptions::~SceneryZarpoExporterOptions() = default;
ImageTypeOptions::~ImageTypeOptions() = default;
PointCollection::~PointCollection() = default;

Owner<ProjectPosition> ProjectPosition::copy() const {
  // Made with the copy constructor; the returned Owner holds the new object, separate from this
  // one.
  return Owner<ProjectPosition>(new ProjectPosition(*this));
}
