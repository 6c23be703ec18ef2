#pragma once

inline constexpr char ApplicationTitle[] = "Quorvel Wayfixer";
// The version in the forms shown, made by the build from the project's version.
inline constexpr char MainWindowCaption[] = "Quorvel Wayfixer " WAYFIX_CAPTION_VERSION;
inline constexpr char VersionText[] = WAYFIX_VERSION_TEXT;
inline constexpr char MakerName[] = "Quorvel Systems";
inline constexpr char CopyrightNotice[] = "Copyright \u00a9 Quorvel Systems";

inline constexpr char WebsiteAddress[] = "https://www.quorvel.com/";
inline constexpr char SocialMediaAddress[] = "https://www.facebook.com/quorvel/";

// The help page shipped with the program.
inline constexpr char HelpFileName[] = "wayfix.html";
