#pragma once

#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/space/Pose.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace Qingya::Velk {

// The engine log under the framework's names. An entry with a context object starts with its path.
class Debugger {
public:
    using Context = Handle<SceneObject>;

    static void Log(const auto& message, const Context& context = {}) {
        Write(LogLevel::Info, context, "{}", message);
    }
    static void LogWarning(const auto& message, const Context& context = {}) {
        Write(LogLevel::Warning, context, "{}", message);
    }
    static void LogError(const auto& message, const Context& context = {}) {
        Write(LogLevel::Error, context, "{}", message);
    }
    static void LogException(const std::exception& failure, const Context& context = {}) {
        Write(LogLevel::Exception, context, "{}", failure.what());
    }

    // A format with "{0}", "{1}" and its arguments, after the context if there is one.
    static void LogFormat(const auto&... arguments) { Write(LogLevel::Info, arguments...); }
    static void LogWarningFormat(const auto&... arguments) { Write(LogLevel::Warning, arguments...); }
    static void LogErrorFormat(const auto&... arguments) { Write(LogLevel::Error, arguments...); }

    // Assertions are switched off.
    static void Assert(bool /*condition*/, const auto&...) {}
    static void AssertFormat(bool /*condition*/, const auto&...) {}
    static void LogAssertion(const auto&...) {}
    static void LogAssertionFormat(const auto&...) {}

    // These speak to a development environment, and the game runs in none.
    static void Break() {}
    static void ClearDeveloperConsole() {}
    static void DrawLine(Vec3 /*start*/, Vec3 /*end*/, Color = {}, float /*duration*/ = 0,
                         bool /*depthTest*/ = true) {}
    static void DrawRay(Vec3 /*start*/, Vec3 /*direction*/, Color = {}, float /*duration*/ = 0,
                        bool /*depthTest*/ = true) {}

private:
    static void Write(LogLevel level, std::string_view format, const auto&... arguments) {
        Write(level, Context(), format, arguments...);
    }
    static void Write(LogLevel level, const Context& context, std::string_view format,
                      const auto&... arguments) {
        Qingya::Log::Write(level, (context ? context->Path() + ": " : "") +
                                      fmt::format(fmt::runtime(format), arguments...));
    }
};

} // namespace Qingya::Velk
