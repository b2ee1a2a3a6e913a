#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>
#include <utility>

namespace Qingya {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine log. Lines go to the standard error stream and to Application::OnLog.
namespace Log {

void Write(LogLevel level, std::string_view message);
std::string_view LevelName(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& failure);
void Exception(const std::exception_ptr& failure);

// Runs a callback on the engine's behalf: its failure is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Log
} // namespace Qingya
