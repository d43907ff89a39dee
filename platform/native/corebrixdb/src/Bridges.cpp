/*
 * Registers the event argument classes and supplies the destructors of the callback and server
 * interfaces and of the external data manager classes.
 */
#include <corebrixdb/Bridges.h>

A_DEFINE_RUNTIME_CLASS(SingleEventArgs, AObject);
A_DEFINE_RUNTIME_CLASS(ExternalDataManagerChangedEventArgs, SingleEventArgs);

SingleEventArgs::~SingleEventArgs() = default;
ExternalDataManagerChangedEventArgs::~ExternalDataManagerChangedEventArgs() = default;

// The interfaces need destructor bodies too, since destroying an object of a derived class also
// runs the destructors of its bases.
ICustomFieldProperties::~ICustomFieldProperties() = default;
IAnalyticalAutomationCallback::~IAnalyticalAutomationCallback() = default;
IExternalServer::~IExternalServer() = default;
IExternalDataManagerServer::~IExternalDataManagerServer() = default;
ICustomFieldServer::~ICustomFieldServer() = default;
AnalyticalAutomationClientManager::~AnalyticalAutomationClientManager() = default;
ExternalDataManagerCommand::~ExternalDataManagerCommand() = default;
ExternalDataManagerDataItem::~ExternalDataManagerDataItem() = default;
ExternalDataManagerTool::~ExternalDataManagerTool() = default;
ExternalDataManagerUtils::~ExternalDataManagerUtils() = default;
