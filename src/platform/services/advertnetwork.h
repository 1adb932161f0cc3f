#pragma once

#include "platform/time/scope.h"

#include <set>

namespace varnholt {

enum class AdvertPhase { Init, Loaded, Failed, Completed };

/// A network of rewarded adverts. Every call is answered through `events` in a later frame.
class AdvertNetwork {
public:
    virtual ~AdvertNetwork() = default;

    /// Answers with Init.
    virtual void init(const std::string& gameID) = 0;
    virtual void setUserConsent(bool hasConsent) = 0;
    virtual void setPersonalised(bool isPersonalised) = 0;
    /// Answers with Loaded or Failed.
    virtual void load(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) const = 0;
    /// Uses the loaded advert up and answers with Completed; with Failed when none is loaded.
    virtual void show(const std::string& placement, bool withSound) = 0;

    Signal<AdvertPhase> events;
};

/// Stands in for a real network: adverts load and complete after a moment, and nothing is shown.
class LocalAdvertNetwork : public AdvertNetwork {
public:
    explicit LocalAdvertNetwork(Scheduler& scheduler) : scope(scheduler) {}

    void init(const std::string& gameID) override;
    void setUserConsent(bool) override {}
    void setPersonalised(bool) override {}
    void load(const std::string& placement) override;
    bool isLoaded(const std::string& placement) const override;
    void show(const std::string& placement, bool withSound) override;

    /// Placements that fail to load.
    std::set<std::string> unfilled;

private:
    void answer(AdvertPhase phase);

    std::set<std::string> loaded;
    Scope scope;
};

}  // namespace varnholt
