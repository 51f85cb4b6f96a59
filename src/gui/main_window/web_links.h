#pragma once

// The program's web addresses, opened in the browser from the "Справка" menu.
namespace web {

inline constexpr char kFirstHomePage[] = "https://korvel.example.org";
inline constexpr char kSecondHomePage[] = "https://korvel.example.net";
inline constexpr char kFeedbackPage[] = "https://korvel.example.org/feedback";

}  // namespace web
