// The fixed description of the application: product and package information, the one
// window, and the content security policy under which the page is served.
#pragma once

#include <string_view>

namespace tarnwell::config {

inline constexpr std::string_view kProductName = "Tarnwell";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr int kVersionMajor = 0;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionPatch = 0;
inline constexpr std::string_view kIdentifier = "com.kelmora.tarnwell";

// Package information.
inline constexpr std::string_view kPackageName = "tarnwell";
inline constexpr std::string_view kDescription = "Tarnwell — lightweight end-to-end-encrypted password manager";

// Name the window reports to WebKitWebDriver when it is driven by tests.
inline constexpr std::string_view kAutomationName = "tarnwell";

// The one window.
inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowPage = "index.html";
inline constexpr std::string_view kWindowTitle = "Tarnwell";
inline constexpr int kWindowWidth = 1000;
inline constexpr int kWindowHeight = 700;
inline constexpr int kWindowMinWidth = 760;
inline constexpr int kWindowMinHeight = 520;

// Sent with every response of the page's scheme.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; style-src 'self'; img-src 'self' data:";

// Kept for the front-end tooling; the program itself serves the embedded build.
inline constexpr std::string_view kDevServerUrl = "http://localhost:1420/";
inline constexpr std::string_view kFrontendDist = "../dist";

}  // namespace tarnwell::config
