<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>With our software Kestra you can view and adjust the GPS positions in a map. It also lets you correct date and time of your photos. </source>
        <translation>Nasz program Kestra pozwala przeglądać i poprawiać pozycje GPS na mapie. Umożliwia też korektę daty i godziny zdjęć. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Otwórz plik GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>Plik GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>Otwórz plik GPS...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Wybierz folder ze zdjęciami...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Eksportuj dopasowane zdjęcia...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Zapisz zdjęcia umieszczone na śladzie jako punkty nawigacyjne GPX</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Cofnij ostatni przebieg...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Przywróć zdjęcia z przebiegu do stanu sprzed niego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Ustawienia strefy czasowej...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Ustawienia strefy czasowej</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>Geotaguj pliki RAW...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geotaguj pliki RAW</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Opcje dopasowania...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opcje dopasowania</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Daty filmów w czasie lokalnym</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Dla aparatów, które zapisują w filmach czas lokalny zamiast UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Podgląd...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Co Start zrobi z każdym zdjęciem</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>Mapa...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Witryna Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Obserwuj nas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>Plik GPS...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Folder ze zdjęciami...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Uwzględnij podfoldery</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Uwzględnij filmy</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Czas początku:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Czas końca:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Punkty śladu:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Otwórz plik śladu GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Pliki zdjęć:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Wybierz folder zawierający zdjęcia</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Cofnij ostatni przebieg</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Przebieg do cofnięcia:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Eksportuj dopasowane zdjęcia</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Pomoc programu %1</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Zapyta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Ma już dane GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Kafelki mapy niedostępne: brak połączenia</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>Pokaż cały ślad i zdjęcia</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Zdjęcia można umieścić, przeciągając je z podglądu na mapę.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Użyj ponownie pozycji ze śladu</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Umieść tutaj zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Zrobione tutaj</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Należy zaznaczyć jedno zdjęcie i wybrać punkt na śladzie</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opcje dopasowania</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Korekta zegara aparatu (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Dodawana do daty wykonania każdego zdjęcia: aparat, którego zegar spieszy się o 2 min 10 s, wymaga -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Ustaw ze zdjęcia...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpoluj między punktami śladu</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Pomiń zdjęcia odległe od śladu o więcej niż</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Użyj własnego przesunięcia UTC zdjęcia, jeśli je zawiera</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Zapisz też znacznik czasu GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Zapisz też nazwę miejsca (miasto, region, kraj)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Pomiń punkty historii o dokładności gorszej niż</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Dla historii lokalizacji z telefonu (pliki .json): punkty o gorszej podanej dokładności nie są używane.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Korekty dla poszczególnych aparatów (puste: ta powyżej):</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Dryfujący zegar: każde zdjęcie zegara dodaje korektę</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Między dwoma zdjęciami zegara korekta zmienia się liniowo w czasie; przed pierwszym i po ostatnim obowiązuje najbliższa.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Zapisz też kierunek i prędkość ruchu</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Zapisz go też jako kierunek, w którym skierowany był aparat</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Zapisz też jakość pozycji (DOP, satelity, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Pomiń punkty śladu o HDOP powyżej</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Pomiń punkty śladu z liczbą satelitów mniejszą niż</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Użyj zdjęć z danymi GPS jako punktów śladu</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>dryfujący, %n zdjęcie zegara</numerusform>
            <numerusform>dryfujący, %n zdjęcia zegara</numerusform>
            <numerusform>dryfujący, %n zdjęć zegara</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Każdy inny aparat: %1 (zastępuje korektę powyżej)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Zdjęcie zegara</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Czas wskazywany przez zegar (HH:MM:SS lub YYYY:MM:DD HH:MM:SS):</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Nie można odczytać pliku %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Plik %1 nie jest plikiem śladu: nie zawiera dokumentu GPX (może to być np. plik tekstowy lub obraz).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Plik %1 nie zawiera żadnych punktów śladu.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Punkty śladu w pliku %1 nie mają czasu, więc nie można do nich dopasować żadnego zdjęcia.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Plik %1 zawiera tylko punkty nawigacyjne, bez śladu, więc nie można za jego pomocą umieszczać zdjęć.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Plik %1 zawiera tylko punkty nawigacyjne lub trasy, bez śladu. Punkty tras nie mają czasu, więc nie można za jego pomocą umieszczać zdjęć.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Plik %1 nie zawiera śladu, tylko trasy, których punkty mają czas; nie są one używane jako ślad.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Plik %1 nie zawiera śladu, tylko trasy, których punkty mają czas. Użyć punktów tras jako śladu?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>Wcześniej wczytany ślad, %1, pozostaje wczytany.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Plik jest uszkodzony (pierwszy błąd w wierszu %1), więc może brakować części punktów śladu. Odczytane punkty śladu: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Plik %1 jest uszkodzony (pierwszy błąd w wierszu %2), więc może brakować części punktów śladu. Odczytane z niego punkty śladu: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Plik jest uszkodzony (pierwszy błąd w wierszu %1, bajt %2), więc brakuje punktów śladu po tym miejscu. Odczytane punkty śladu: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Plik %1 jest uszkodzony (pierwszy błąd w wierszu %2, bajt %3), więc brakuje punktów śladu po tym miejscu. Odczytane z niego punkty śladu: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Ten plik JSON nie jest historią lokalizacji z telefonu. Oczekiwano pliku Records.json od Google (lista &quot;locations&quot;), miesiąca historii Semantic Location History (&quot;timelineObjects&quot;) lub pliku Timeline.json z telefonu (&quot;semanticSegments&quot; lub &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Ten plik nie jest poprawnym plikiem JSON (pierwszy błąd w wierszu %1, bajt %2). Oczekiwano historii lokalizacji z telefonu: pliku Records.json od Google (lista &quot;locations&quot;), miesiąca historii Semantic Location History (&quot;timelineObjects&quot;) lub pliku Timeline.json z telefonu (&quot;semanticSegments&quot; lub &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Nie można odczytać tych plików, więc ślad utworzono z pozostałych:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Inny przebieg programu Wayfixer (proces %2) geotaguje zdjęcia w „%1”. Dwa przebiegi naraz mogłyby nawzajem nadpisać swoje pozycje.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Inny przebieg programu Wayfixer geotaguje zdjęcia w „%1”. Dwa przebiegi naraz mogłyby nawzajem nadpisać swoje pozycje.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Po jego zakończeniu należy ponownie kliknąć Start.</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1 (+ pozostałe: %2)</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Odczyt plików %1 wymaga programu gpsbabel, którego nie znaleziono.

Należy zainstalować pakiet „gpsbabel” i ponownie otworzyć plik. Pliki GPX są odczytywane bez tego programu.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel nie mógł odczytać pliku śladu:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>nie podał przyczyny (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel nie zakończył odczytu pliku śladu w ciągu %1 s.</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Wszystkie pliki śladów (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>Folder nie zawiera żadnych obsługiwanych plików zdjęć!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>Brak obsługiwanych zdjęć w tym folderze; w podfolderach (%2) jest ich %1: %3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Brak obsługiwanych zdjęć w tym folderze; w 1 podfolderze jest ich %1: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>należy zaznaczyć „Uwzględnij podfoldery”.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>należy użyć --recursive.</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1 w folderach: %2</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Nie można odczytać podfolderu „%1”: zawarte w nim zdjęcia zostaną pominięte.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Nie można otworzyć przeglądarki</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>Zapisano 1 punkt nawigacyjny w „%1”.</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>Zapisano punkty nawigacyjne (%1) w „%2”.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>Nie znaleziono strony pomocy %1: powinna się znajdować obok programu lub w jego zainstalowanym folderze danych.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Plik %s jest chroniony przed zapisem. Czy na pewno zapisać zmiany?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Nadpisać istniejące dane GPS w pliku %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Obecnie: %1; według śladu: %2, w odległości %3.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Obecnie: %1; umieszczono ręcznie: %2, w odległości %3.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Nadpisać nazwy miejsc w pliku %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Nie można uruchomić programu ExifTool, więc nie można odczytać ani geotagować żadnego zdjęcia.

Należy zainstalować program „exiftool” (pakiet Debiana libimage-exiftool-perl) i ponownie uruchomić Wayfixer.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool przestał odpowiadać: trzy kolejne zdjęcia nie otrzymały odpowiedzi, nawet od ponownie uruchomionego ExifTool, więc przebieg został przerwany. Nieobsłużone zdjęcia: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>Nie znaleziono ExifTool</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool pozostawił plik bez zmian: nie może zapisać danych GPS w tym formacie</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Zapisz (umieszczone ręcznie)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Usuń dane GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Usuń dane GPS z %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>brak takiego pliku</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>nie jest zwykłym plikiem, więc nie jest zdjęciem</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>nieobsługiwany format zdjęcia, więc pominięto (obsługiwane: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool nie mógł zapisać pliku</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>coś, co nie jest plikiem (np. folder lub dowiązanie), nosi nazwę jego pliku pomocniczego XMP</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>plik jest dowiązaniem symbolicznym, przez które nic nie jest zapisywane: może ono prowadzić poza folder</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>coś już nosi nazwę pliku tymczasowego ExifTool „%1”, więc plik nie został zapisany</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>usunięto „%1”, plik tymczasowy pozostawiony przez wcześniejszy przebieg</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool zakończył działanie przed udzieleniem odpowiedzi (został przerwany lub uległ awarii)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>nie można było umieścić zapisanej kopii w miejscu pliku</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>nie można było zapisać dziennika cofania (%1), więc plik nie został zmieniony</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool nie zwrócił wartości znaczników do zachowania</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>dziennik nie podaje zwykłego znacznika („%1”), więc nic nie zapisano</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>nazwa pliku nie jest poprawnym tekstem UTF-8, więc nie można jej przekazać do ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>nazwa pliku zawiera znak nowego wiersza razem z „$” lub „@”, więc nie można jej przekazać do ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Usunięto plik tymczasowy ExifTool pozostawiony przez wcześniejszy przebieg.</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>Usunięto pliki tymczasowe ExifTool pozostawione przez wcześniejsze przebiegi (%1).</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>Niezapisane (%1): %2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>Wskazywany czas musi mieć postać HH:MM:SS lub YYYY:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>„%1” nie ma czytelnej daty wykonania.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>Wskazywany czas różni się od daty wykonania „%1” o ponad 9999 godzin.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Rozpocznij automatyczne geotagowanie</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Zakończono.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Zakończono (pominięto 1 plik).</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>Zakończono (pominięte pliki: %1).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Zatrzymano po %1 z %2 plików.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Zatrzymano po %1 z %2 plików (pominięto 1 plik).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Zatrzymano po %1 z %2 plików (pominięte pliki: %3).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Umieszczono w punkcie śladu odległym o %1; najbliższy punkt jest odległy o %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Zrobione podczas przerwy między dwoma segmentami śladu, %1 od najbliższego punktu.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>Zdjęcie zawiera UTC%1, ale ustawienie strefy czasowej daje UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>Ślad (%1 – %2) i zdjęcia (%3 – %4) nie pokrywają się w czasie: należy sprawdzić strefę czasową i zegar aparatu.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Czas lokalny (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Strefa czasowa %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Strefa czasowa %1, według własnych reguł</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Strefa czasowa miejsca wykonania każdego zdjęcia</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Strefa czasowa %1, czas letni (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>korekta zegara %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>korekta zegara z %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>własne korekty zegara dla: %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>korekta zegara dryfująca między zdjęciami zegara</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolacja</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>limit odstępu %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>własne przesunięcia UTC zdjęć</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>zapis czasu GPS</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>zapis nazw miejsc</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>zapis kierunku i prędkości</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>zapis kierunku aparatu</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>zapis jakości pozycji</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>pominięte punkty z HDOP powyżej %1</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>pominięte punkty z liczbą satelitów poniżej %1</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>zdjęcia z danymi GPS jako punkty śladu</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Nie można odczytać tabeli miejsc %1 (%2). Aby wyszukiwać miejsca i strefy według pozycji, należy zainstalować pakiet „libtimezonemap-data”.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duża</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>nie zawiera miejsc</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Aby umieścić „%1” w tym miejscu, przez które ślad przechodzi o %3, zegar aparatu wymaga korekty %2.

Użyć %2 jako korekty zegara?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Aby umieścić „%1” w tym miejscu, przez które ślad przechodzi o %3, zegar aparatu wymaga korekty %2.

Użyć %2 jako korekty zegara dla %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>„%1” nie ma czytelnej daty wykonania, więc nie da się go umieścić za pomocą korekty zegara.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>Ślad przechodzi tutaj ponad 9999 godzin od daty wykonania „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>„%1” nie zostało jeszcze odczytane. Należy spróbować ponownie, gdy podgląd je odczyta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>„%1” nie jest dziennikiem przebiegu programu Wayfixer (lub pochodzi z nowszej wersji), więc niczego nie cofnięto.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Ten przebieg został już cofnięty, więc nic nie zrobiono.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Brak przebiegu do cofnięcia.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Brak przebiegu „%1”.</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Cofnięto: przywrócone pliki: %1, usunięte pliki pomocnicze utworzone przez przebieg: %2.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Dziennik kończy się uszkodzonym wierszem (przebieg został przerwany); zapisy sprzed niego zostały cofnięte.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: zmieniony od czasu przebiegu, pozostawiony bez zmian</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: już nie istnieje, pominięto</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: nie można przywrócić: %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  zdjęcia: %3</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(cofnięty)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Przywrócić zdjęcia z tego przebiegu do stanu sprzed niego?

%1

Zdjęcia zmienione od czasu przebiegu pozostaną bez zmian.</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Zapisz w zdjęciu</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Zapisz w %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Zapyta: ma nazwy miejsc</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Zapyta: ma dane GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Zapyta: chronione przed zapisem</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Nie można zapisać: nazwa pliku pomocniczego jest zajęta</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Nie odczytano: ExifTool nie odpowiedział</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Jeszcze nie odczytano</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Pomiń: brak daty wykonania</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Pomiń: poza limitem odstępu</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Pomiń: brak pliku</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Pomiń: nazwy nie można przekazać do ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Pomiń: dowiązanie symboliczne, nieśledzone</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Pomiń: brak danych GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Pomiń: poza śladem</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>do zapisu: %1</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>z danymi GPS (zapyta): %1</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>chronione przed zapisem (zapyta): %1</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>poza śladem: %1</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>poza limitem odstępu: %1</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>bez daty: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>brakujące: %1</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>z nieprawidłowymi nazwami: %1</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>dowiązania symboliczne: %1</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>niemożliwe do zapisania: %1</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>nieodczytane: %1</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>do odczytania: %1</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (odległość %2)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Czas śladu</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Obecne dane GPS</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Po kliknięciu Start</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Kontrola czasu</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Start tylko dla zaznaczonych zdjęć</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Umieść w pozycji...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>Usuń dane GPS...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Wyczyść umieszczenia</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Najpierw należy zaznaczyć zdjęcia do umieszczenia.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Umieść w pozycji</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Pozycja zdjęcia, np. 47.1, 11.2 lub N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Pozycja zdjęć (%1), np. 47.1, 11.2 lub N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Usunąć dane GPS (pozycję i znacznik czasu GPS) z 1 zdjęcia? Jeśli zdjęcie przechowuje dane w pliku pomocniczym, zostaną one usunięte z tego pliku.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>Usunąć dane GPS (pozycję i znacznik czasu GPS) z zaznaczonych zdjęć (%1)? Jeśli zdjęcia przechowują dane w plikach pomocniczych, zostaną one usunięte z tych plików.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geotaguj pliki RAW</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>Zapisuj dane GPS tylko w plikach pomocniczych XMP</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Jeśli pliki pomocnicze już istnieją, zostaną użyte niezależnie od tego ustawienia. W przeciwnym razie metadane zostaną osadzone bezpośrednio w plikach RAW.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Ustawienia strefy czasowej</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Użyj czasu lokalnego</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Użyj czasu lokalnego (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Ustaw strefę czasową</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Strefa według nazwy, z własnym czasem letnim</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Dowolna część nazwy: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Miejsce wykonania każdego zdjęcia</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Geotaguje zdjęcia na podstawie śladu GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>Pliki śladów GPS do otwarcia przy uruchomieniu.</translation>
    </message>
</context>
</TS>
