#pragma once

#include "platform/time/scope.h"

#include <optional>

namespace varnholt {

/// An account service that names the player.
class SignInService {
public:
    struct Answer {
        bool isError = false;
        /// The player's identifier, which a service may withhold; or what went wrong.
        std::string text;
    };
    using Handler = std::function<void(const Answer&)>;

    virtual ~SignInService() = default;
    /// Names the game to a service that asks for it.
    virtual void init(const std::string& clientID) = 0;
    /// Answers in a later frame.
    virtual Task signIn(Handler onAnswer) = 0;
    virtual void signOut() = 0;
};

/// Stands in for a store's accounts: everybody is `account`, and without one signing in fails.
class LocalSignIn : public SignInService {
public:
    LocalSignIn(Scheduler& scheduler, std::optional<std::string> account)
        : account(std::move(account)), scope(scheduler) {}

    void init(const std::string&) override {}
    Task signIn(Handler onAnswer) override;
    void signOut() override { scope.cancelAll(); }

private:
    std::optional<std::string> account;
    Scope scope;
};

}  // namespace varnholt
