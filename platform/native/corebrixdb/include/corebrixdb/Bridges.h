#pragma once
// Native sides of the add-in services: the interfaces add-ins implement, the external data
// manager's values and events, and analytical automation.

#include <cstdint>
#include <utility>

#include <Owner.h>
#include <basekit/AObject.h>
#include <basekit/AString.h>
#include <basekit/Referenceable.h>
#include <basekit/Values.h>
#include <corebrixdb/LiveCount.h>
#include <foundationnative/InterfaceBase.h>
#include <win/Windows.h>
#include <zarpodb/ADocument.h>

// The arguments of an event raised once, for one change, with the document it happened in.
class SingleEventArgs : public AObject {
  A_DECLARE_RUNTIME_CLASS(SingleEventArgs)
 public:
  explicit SingleEventArgs(ADocument* document = nullptr) noexcept : m_pDocument(document) {}
  ~SingleEventArgs() override;

  ADocument* getDocument() const noexcept { return m_pDocument; }

 private:
  ADocument* m_pDocument;
};

// Raised when the external data manager's data changed.
class ExternalDataManagerChangedEventArgs : public SingleEventArgs {
  A_DECLARE_RUNTIME_CLASS(ExternalDataManagerChangedEventArgs)
 public:
  ExternalDataManagerChangedEventArgs() = default;
  ExternalDataManagerChangedEventArgs(ADocument* document, int32_t changeType) noexcept
      : SingleEventArgs(document), m_changeType(changeType) {}
  ~ExternalDataManagerChangedEventArgs() override;

  int32_t getChangeType() const noexcept { return m_changeType; }

 private:
  int32_t m_changeType = 0;
};

// Names a command of the external data manager.
class ExternalDataManagerCommandId {
 public:
  constexpr ExternalDataManagerCommandId() noexcept = default;
  constexpr explicit ExternalDataManagerCommandId(const GUID& guid) noexcept : m_guid(guid) {}

  constexpr const GUID& getGUID() const noexcept { return m_guid; }
  friend bool operator==(const ExternalDataManagerCommandId& a,
                         const ExternalDataManagerCommandId& b) noexcept {
    return a.m_guid == b.m_guid;
  }

 private:
  GUID m_guid{};
};

// Names an external service.
class ExternalServiceId {
 public:
  constexpr ExternalServiceId() noexcept = default;
  constexpr explicit ExternalServiceId(const GUID& guid) noexcept : m_guid(guid) {}

  constexpr const GUID& getGUID() const noexcept { return m_guid; }
  friend bool operator==(const ExternalServiceId& a, const ExternalServiceId& b) noexcept {
    return a.m_guid == b.m_guid;
  }

 private:
  GUID m_guid{};
};

// Names a kind of external resource.
class ExternalResourceType {
 public:
  constexpr ExternalResourceType() noexcept = default;
  constexpr explicit ExternalResourceType(const GUID& guid) noexcept : m_guid(guid) {}

  constexpr const GUID& getGUID() const noexcept { return m_guid; }
  friend bool operator==(const ExternalResourceType& a, const ExternalResourceType& b) noexcept {
    return a.m_guid == b.m_guid;
  }

 private:
  GUID m_guid{};
};

// What an add-in tells about one custom field of a schedule.
class ICustomFieldProperties : public ReferenceableClass, public virtual InterfaceBase {
  COREBRIX_LIVE_COUNT(ICustomFieldProperties)
 public:
  ICustomFieldProperties() = default;
  ~ICustomFieldProperties() override;
};

// Called back by an analytical automation client.
class IAnalyticalAutomationCallback : public ReferenceableClass, public virtual InterfaceBase {
  COREBRIX_LIVE_COUNT(IAnalyticalAutomationCallback)
 public:
  IAnalyticalAutomationCallback() = default;
  ~IAnalyticalAutomationCallback() override;
};

// A service an add-in registers with the application (external data managers among them).
class IExternalServer : public virtual InterfaceBase {
 public:
  ~IExternalServer() override;
};

// The server an add-in registers to feed the external data manager.
class IExternalDataManagerServer : public virtual IExternalServer {
  COREBRIX_LIVE_COUNT(IExternalDataManagerServer)
 public:
  IExternalDataManagerServer() = default;
  ~IExternalDataManagerServer() override;
};

// The server an add-in registers to compute the values of custom schedule fields.
class ICustomFieldServer : public virtual InterfaceBase {
  COREBRIX_LIVE_COUNT(ICustomFieldServer)
 public:
  ICustomFieldServer() = default;
  ~ICustomFieldServer() override;
};

// The clients registered for analytical automation.
class AnalyticalAutomationClientManager : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(AnalyticalAutomationClientManager)
 public:
  AnalyticalAutomationClientManager() = default;
  explicit AnalyticalAutomationClientManager(int32_t clientCount) : m_clientCount(clientCount) {}
  AnalyticalAutomationClientManager(const AnalyticalAutomationClientManager&) = default;
  ~AnalyticalAutomationClientManager();

  int32_t getClientCount() const noexcept { return m_clientCount; }

 private:
  int32_t m_clientCount = 0;
};

// A tolerance for structural analysis: a value and whether it is relative. Plain data: deleting
// one only frees it.
class ToleranceParam {
 public:
  ToleranceParam() noexcept = default;
  ToleranceParam(double value, bool isRelative) noexcept : m_value(value), m_isRelative(isRelative) {}
  ToleranceParam(const ToleranceParam&) noexcept = default;
  ToleranceParam& operator=(const ToleranceParam&) noexcept = default;

  // A new object that the caller owns.
  ToleranceParam* __cloneForAPIOnly() const { return new ToleranceParam(*this); }

  double getValue() const noexcept { return m_value; }
  bool isRelative() const noexcept { return m_isRelative; }

 private:
  double m_value = 0.0;
  bool m_isRelative = false;
};

// A command the external data manager offers: its id and its name.
class ExternalDataManagerCommand {
  COREBRIX_LIVE_COUNT(ExternalDataManagerCommand)
 public:
  ExternalDataManagerCommand() = default;
  ExternalDataManagerCommand(ExternalDataManagerCommandId id, AString name)
      : m_id(id), m_name(std::move(name)) {}
  ExternalDataManagerCommand(const ExternalDataManagerCommand&) = default;
  ~ExternalDataManagerCommand();

  Owner<ExternalDataManagerCommand> copy() const {
    return Owner<ExternalDataManagerCommand>(new ExternalDataManagerCommand(*this));
  }

  ExternalDataManagerCommandId getId() const noexcept { return m_id; }
  const AString& getName() const noexcept { return m_name; }

 private:
  ExternalDataManagerCommandId m_id;
  AString m_name;
};

// One item of external data: its key and its text.
class ExternalDataManagerDataItem {
  COREBRIX_LIVE_COUNT(ExternalDataManagerDataItem)
 public:
  ExternalDataManagerDataItem() = default;
  ExternalDataManagerDataItem(AString key, AString text) : m_key(std::move(key)), m_text(std::move(text)) {}
  ExternalDataManagerDataItem(const ExternalDataManagerDataItem&) = default;
  ~ExternalDataManagerDataItem();

  Owner<ExternalDataManagerDataItem> copy() const {
    return Owner<ExternalDataManagerDataItem>(new ExternalDataManagerDataItem(*this));
  }

  const AString& getKey() const noexcept { return m_key; }
  const AString& getText() const noexcept { return m_text; }

 private:
  AString m_key;
  AString m_text;
};

// A tool of the external data manager: its name and whether it is enabled.
class ExternalDataManagerTool {
  COREBRIX_LIVE_COUNT(ExternalDataManagerTool)
 public:
  ExternalDataManagerTool() = default;
  ExternalDataManagerTool(AString name, bool enabled) : m_name(std::move(name)), m_enabled(enabled) {}
  ExternalDataManagerTool(const ExternalDataManagerTool&) = default;
  ~ExternalDataManagerTool();

  Owner<ExternalDataManagerTool> copy() const {
    return Owner<ExternalDataManagerTool>(new ExternalDataManagerTool(*this));
  }

  const AString& getName() const noexcept { return m_name; }
  bool getEnabled() const noexcept { return m_enabled; }

 private:
  AString m_name;
  bool m_enabled = true;
};

// Services of the external data manager for one document.
class ExternalDataManagerUtils : public ReferenceableClass {
  COREBRIX_LIVE_COUNT(ExternalDataManagerUtils)
 public:
  ExternalDataManagerUtils() = default;
  explicit ExternalDataManagerUtils(ADocument* document) : m_pDocument(document) {}
  ExternalDataManagerUtils(const ExternalDataManagerUtils&) = default;
  ~ExternalDataManagerUtils();

  ADocument* getPDocument() const noexcept { return m_pDocument; }

 private:
  ADocument* m_pDocument = nullptr;
};
