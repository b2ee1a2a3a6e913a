#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Qingya::Velk {

class InvalidKeyError final : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A catalog key held as a value, which may not have been filled in.
struct AssetReference {
    bool IsValid() const { return !RuntimeKey.empty(); }
    std::string ToString() const { return '[' + RuntimeKey + ']'; }

    std::string RuntimeKey;
};

// One that also says what it refers to.
template <class T>
struct TypedAssetReference : AssetReference {};

// What ResManager takes for a key: a text, or a reference, which throws InvalidKeyError unless it is valid.
class AssetKey {
public:
    AssetKey(std::string key) : _text(std::move(key)) {}
    AssetKey(std::string_view key) : _text(key) {}
    AssetKey(const char* key) : _text(key) {}
    AssetKey(const AssetReference& reference) : _text(reference.RuntimeKey) {
        if (!reference.IsValid()) {
            throw InvalidKeyError("ResManager Error: RuntimeKey is not valid for '" + reference.ToString() +
                                  "'.");
        }
    }

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace Qingya::Velk
