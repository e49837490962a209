// The toolkit's German messages, in one place.
#pragma once

namespace messages {

/// %1: the file's absolute path; %2: the system's reason.
inline constexpr const char* FOpenError = "Datei %1 kann nicht geöffnet werden. %2";
/// %1: the file's absolute path; %2: the system's reason.
inline constexpr const char* FCreateError = "Datei \"%1\" kann nicht erstellt werden. %2";
/// %1: the indentation; %2: the entry's text.
inline constexpr const char* InvalidLevel = "Ungültige Ebene (%1) für Eintrag \"%2\"";
inline constexpr const char* InvalidIndex = "Ungültiger Index";
inline constexpr const char* StreamLoadFailed = "Das Laden des Streams ist misslungen";
inline constexpr const char* MemoryStreamError =
    "Expandieren des Speicher-Stream wegen Speichermangel nicht möglich";
inline constexpr const char* WriteError = "Stream-Schreibfehler";
inline constexpr const char* ReadError = "Stream-Lesefehler";
inline constexpr const char* InvalidBitmap = "Bitmap ist ungültig";
inline constexpr const char* OutOfMemory = "Zu wenig Arbeitsspeicher";

} // namespace messages
