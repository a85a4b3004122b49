#pragma once
#include <exception>
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/MainGame/RemoteConfig/BaseConfig.h"

namespace game {

/// The shared body of the remote-configuration records: the parsed record
/// `configData` of type Data, kept for the feature to read, and the fallbacks
/// that keep one bad text from reaching any other record. Derived is the
/// record class itself (`class EnergyConfig final : public
/// TypedConfig<EnergyConfig, EnergyConfigData>`); it names its id in `kId`
/// and applies the parsed record in Apply.
///
/// configData is never empty: the default text is parsed when the record
/// wakes, so a feature that reads it before the fetch has answered sees the
/// defaults. Only Init applies (copies into assets and the like), once per
/// start, when the fetcher hands the record its text.
template <class Derived, class Data>
class TypedConfig : public BaseConfig {
public:
    Data configData;  // the defaults from wake on, the handed text after Init

    TypedConfig() { remoteConfigId = std::string(Derived::kId); }

    void Init(const std::string& configString) final {
        std::string refused = TryInit(configString);
        if (refused.empty()) return;
        if (configString != defaultConfigString) {
            engine::Log::Error(remoteConfigId + ": remote text refused (" + Shown(refused) +
                               "); the default text is used");
            refused = TryInit(defaultConfigString);
            if (refused.empty()) return;
        }
        engine::Log::Error(remoteConfigId + ": default text refused (" + Shown(refused) +
                           "); an empty record is kept");
        configData = Data{};
    }

    static Data DeserializeConfig(const std::string& text) { return engine::json::Read<Data>(text); }
    static std::string SerializeConfig(const Data& value) { return engine::json::Write(value); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    void Awake() override {
        if (defaultConfigString.empty()) {
            try {
                defaultConfigString = LoadDefaultText(engine::ContentFolder::Default(), Derived::kId);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string(Derived::kId) + ": no default text: " + error.what());
            }
        }
        try {
            configData = DeserializeConfig(defaultConfigString);
        } catch (const std::exception& error) {
            engine::Log::Error(remoteConfigId + ": default text refused (" + error.what() +
                               "); an empty record is kept");
            configData = Data{};
        }
    }

    /// What Init does with the parsed configData beyond keeping it. Throws
    /// (engine::ContentError for a missing asset) to refuse the text.
    virtual void Apply() {}

    /// The asset a copying record writes; a reference the scene left unset throws.
    template <class Asset>
    Asset& RequireAsset(const std::shared_ptr<Asset>& asset, const char* field) const {
        if (!asset) throw engine::ContentError(remoteConfigId, field, "is not set");
        return *asset;
    }

private:
    // A parse error quotes the text it stopped in: a record whose text holds a
    // secret (Derived::kTextHoldsSecret) never has the reason logged.
    static std::string Shown(const std::string& reason) {
        if constexpr (requires { Derived::kTextHoldsSecret; }) {
            return "the reason is not shown: the text holds a secret";
        } else {
            return reason;
        }
    }

    // Empty when the text was taken; otherwise why not, with configData unspecified.
    std::string TryInit(const std::string& text) {
        try {
            configData = DeserializeConfig(text);
            Apply();
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

}  // namespace game
