#pragma once

inline constexpr char ApplicationTitle[] = "Quorvel Wayfixer";
inline constexpr char MainWindowCaption[] = "Quorvel Wayfixer 1.8";
inline constexpr char VersionText[] = "1.80";
inline constexpr char MakerName[] = "Quorvel Systems";
inline constexpr char CopyrightNotice[] = "Copyright \u00a9 Quorvel Systems";

inline constexpr char WebsiteAddress[] = "https://www.quorvel.com/";
inline constexpr char SocialMediaAddress[] = "https://www.facebook.com/quorvel/";

// The help page shipped with the program.
inline constexpr char HelpFileName[] = "wayfix.html";
