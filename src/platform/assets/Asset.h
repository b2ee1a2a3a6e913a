#pragma once

#include <string>
#include <utility>

namespace Qingya {

// A piece of content. Assets are immutable and shared: one lives for as long as anybody holds it.
class Asset {
public:
    explicit Asset(std::string name) : _name(std::move(name)) {}
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The last part of its key: "Star" for "CommonAtlas[Star]", "Theme" for "BGM/Theme.mp3".
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

// A file as it stands: a text, a settings file or the compiled tables.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), _bytes(std::move(bytes)) {}

    const std::string& Text() const { return _bytes; }

private:
    std::string _bytes;
};

} // namespace Qingya
