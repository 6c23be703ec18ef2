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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <source>Select image folder</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Zapisz zdjęcia umieszczone na śladzie jako punkty nawigacyjne GPX</translation>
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
        <source>Time zone settings</source>
        <translation>Ustawienia strefy czasowej</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geotaguj pliki RAW</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opcje dopasowania</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Dla aparatów, które zapisują w filmach czas lokalny zamiast UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Co Start zrobi z każdym zdjęciem</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>&amp;Otwórz plik GPS...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>&amp;Wybierz folder ze zdjęciami...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>&amp;Eksportuj dopasowane zdjęcia...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Cofnij ostatni przebieg...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Dodatki</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>&amp;Ustawienia strefy czasowej...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>&amp;Geotaguj pliki RAW...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>Opcje &amp;dopasowania...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Daty &amp;filmów w czasie lokalnym</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Podgląd...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Mapa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>&amp;Witryna Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>&amp;Obserwuj nas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Krok 1: otwórz ślad GPS</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Krok 2: wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Krok 3: start</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>Plik &amp;GPS...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>Plik śladu GPS</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Obowiązujące ustawienia</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Folder ze zdjęciami...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Uwzględnij podf&amp;oldery</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>Uwzględnij fil&amp;my</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Przetwarzany plik</translation>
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
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Zdjęcia można umieścić, przeciągając je z podglądu na mapę.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Należy zaznaczyć jedno zdjęcie i wybrać punkt na śladzie</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>Ślad i zdjęcia. Klawisze strzałek przesuwają mapę, + i - zmieniają powiększenie.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>Pokaż &amp;cały ślad i zdjęcia</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Użyj ponownie pozycji ze śladu</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>U&amp;mieść tutaj zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>&amp;Zrobione tutaj</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opcje dopasowania</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Dodawana do daty wykonania każdego zdjęcia: aparat, którego zegar spieszy się o 2 min 10 s, wymaga -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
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
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekta</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Między dwoma zdjęciami zegara korekta zmienia się liniowo w czasie; przed pierwszym i po ostatnim obowiązuje najbliższa.</translation>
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
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>&amp;Korekta zegara aparatu (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Ustaw z&amp;e zdjęcia...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpoluj między punktami śladu</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>Pomiń zdjęcia odległe od śladu o &amp;więcej niż</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Użyj własnego przesunięcia &amp;UTC zdjęcia, jeśli je zawiera</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Zapisz też znacznik &amp;czasu GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Zapisz też &amp;nazwę miejsca (miasto, region, kraj)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>Pomiń punkty historii o &amp;dokładności gorszej niż</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Korekty dla poszczególnych apa&amp;ratów (puste: ta powyżej):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>Dryfujący &amp;zegar: każde zdjęcie zegara dodaje korektę</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Zapisz też kierunek i &amp;prędkość ruchu</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Zapisz go też jako kierunek, w którym &amp;skierowany był aparat</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Zapisz też &amp;jakość pozycji (DOP, satelity, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Pomiń punkty śladu o &amp;HDOP powyżej</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Pomiń punkty śladu z liczbą satelitów &amp;mniejszą niż</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Użyj zdjęć z danymi &amp;GPS jako punktów śladu</translation>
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
        <source>All track files (%1)</source>
        <translation>Wszystkie pliki śladów (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>Folder nie zawiera żadnych obsługiwanych plików zdjęć!</translation>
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
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (i jeszcze %n)</numerusform>
            <numerusform>%1 (i jeszcze %n)</numerusform>
            <numerusform>%1 (i jeszcze %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel nie zakończył odczytu pliku śladu w ciągu %n sekundy.</numerusform>
            <numerusform>gpsbabel nie zakończył odczytu pliku śladu w ciągu %n sekund.</numerusform>
            <numerusform>gpsbabel nie zakończył odczytu pliku śladu w ciągu %n sekund.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Brak obsługiwanych zdjęć w tym folderze; jest ich %1 w %n podfolderze: %2</numerusform>
            <numerusform>Brak obsługiwanych zdjęć w tym folderze; jest ich %1 w %n podfolderach: %2</numerusform>
            <numerusform>Brak obsługiwanych zdjęć w tym folderze; jest ich %1 w %n podfolderach: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 w %n folderze</numerusform>
            <numerusform>%1 w %n folderach</numerusform>
            <numerusform>%1 w %n folderach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>Zapisano %n punkt nawigacyjny w „%1”.</numerusform>
            <numerusform>Zapisano %n punkty nawigacyjne w „%1”.</numerusform>
            <numerusform>Zapisano %n punktów nawigacyjnych w „%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>Usunięto %n plik tymczasowy ExifTool pozostawiony przez wcześniejszy przebieg.</numerusform>
            <numerusform>Usunięto %n pliki tymczasowe ExifTool pozostawione przez wcześniejsze przebiegi.</numerusform>
            <numerusform>Usunięto %n plików tymczasowych ExifTool pozostawionych przez wcześniejsze przebiegi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>Nie zapisano %n pliku: %1</numerusform>
            <numerusform>Nie zapisano %n plików: %1</numerusform>
            <numerusform>Nie zapisano %n plików: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Zakończono (pominięto %n plik).</numerusform>
            <numerusform>Zakończono (pominięto %n pliki).</numerusform>
            <numerusform>Zakończono (pominięto %n plików).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Zatrzymano po %1 z %n pliku.</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików.</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Zatrzymano po %1 z %n pliku (pominięto 1 plik).</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików (pominięto 1 plik).</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików (pominięto 1 plik).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Zatrzymano po %1 z %n pliku (pominięte pliki: %2).</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików (pominięte pliki: %2).</numerusform>
            <numerusform>Zatrzymano po %1 z %n plików (pominięte pliki: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>pominięte punkty z liczbą satelitów poniżej %n</numerusform>
            <numerusform>pominięte punkty z liczbą satelitów poniżej %n</numerusform>
            <numerusform>pominięte punkty z liczbą satelitów poniżej %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Cofnięto: przywrócono %n plik, usunięte pliki pomocnicze utworzone przez przebieg: %1.</numerusform>
            <numerusform>Cofnięto: przywrócono %n pliki, usunięte pliki pomocnicze utworzone przez przebieg: %1.</numerusform>
            <numerusform>Cofnięto: przywrócono %n plików, usunięte pliki pomocnicze utworzone przez przebieg: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n zdjęcie</numerusform>
            <numerusform>%1  %2  %n zdjęcia</numerusform>
            <numerusform>%1  %2  %n zdjęć</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>do zapisu: %n</numerusform>
            <numerusform>do zapisu: %n</numerusform>
            <numerusform>do zapisu: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>z danymi GPS (zapyta): %n</numerusform>
            <numerusform>z danymi GPS (zapyta): %n</numerusform>
            <numerusform>z danymi GPS (zapyta): %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>chronione przed zapisem (zapyta): %n</numerusform>
            <numerusform>chronione przed zapisem (zapyta): %n</numerusform>
            <numerusform>chronione przed zapisem (zapyta): %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>poza śladem: %n</numerusform>
            <numerusform>poza śladem: %n</numerusform>
            <numerusform>poza śladem: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>poza limitem odstępu: %n</numerusform>
            <numerusform>poza limitem odstępu: %n</numerusform>
            <numerusform>poza limitem odstępu: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>bez daty: %n</numerusform>
            <numerusform>bez daty: %n</numerusform>
            <numerusform>bez daty: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>brakujące: %n</numerusform>
            <numerusform>brakujące: %n</numerusform>
            <numerusform>brakujące: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>z nieprawidłowymi nazwami: %n</numerusform>
            <numerusform>z nieprawidłowymi nazwami: %n</numerusform>
            <numerusform>z nieprawidłowymi nazwami: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>dowiązania symboliczne: %n</numerusform>
            <numerusform>dowiązania symboliczne: %n</numerusform>
            <numerusform>dowiązania symboliczne: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>niemożliwe do zapisania: %n</numerusform>
            <numerusform>niemożliwe do zapisania: %n</numerusform>
            <numerusform>niemożliwe do zapisania: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>nieodczytane: %n</numerusform>
            <numerusform>nieodczytane: %n</numerusform>
            <numerusform>nieodczytane: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>do odczytania: %n</numerusform>
            <numerusform>do odczytania: %n</numerusform>
            <numerusform>do odczytania: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Miniatura zdjęcia %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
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
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Usunąć dane GPS (pozycję i znacznik czasu GPS) z 1 zdjęcia? Jeśli zdjęcie przechowuje dane w pliku pomocniczym, zostaną one usunięte z tego pliku.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Odczytane zdjęcia</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Start tylko dla &amp;zaznaczonych zdjęć</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>&amp;Umieść w pozycji...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>Usuń &amp;dane GPS...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>&amp;Wyczyść umieszczenia</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Pozycja dla %n zdjęcia, np. 47.1, 11.2 lub N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Pozycja dla %n zdjęć, np. 47.1, 11.2 lub N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Pozycja dla %n zdjęć, np. 47.1, 11.2 lub N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>Usunąć dane GPS (pozycję i znacznik czasu GPS) z %n zdjęcia? Jeśli zdjęcie przechowuje dane w pliku pomocniczym, zostaną one usunięte z tego pliku.</numerusform>
            <numerusform>Usunąć dane GPS (pozycję i znacznik czasu GPS) z %n zdjęć? Jeśli zdjęcia przechowują dane w plikach pomocniczych, zostaną one usunięte z tych plików.</numerusform>
            <numerusform>Usunąć dane GPS (pozycję i znacznik czasu GPS) z %n zdjęć? Jeśli zdjęcia przechowują dane w plikach pomocniczych, zostaną one usunięte z tych plików.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geotaguj pliki RAW</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Jeśli pliki pomocnicze już istnieją, zostaną użyte niezależnie od tego ustawienia. W przeciwnym razie metadane zostaną osadzone bezpośrednio w plikach RAW.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>&amp;Zapisuj dane GPS tylko w plikach pomocniczych XMP</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Ustawienia strefy czasowej</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Dowolna część nazwy: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>Użyj czasu &amp;lokalnego</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>Użyj czasu &amp;lokalnego (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>Ustaw &amp;strefę czasową</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Czas letni</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Strefa według &amp;nazwy, z własnym czasem letnim</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>&amp;Miejsce wykonania każdego zdjęcia</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Wyszukiwanie nazw stref</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Nazwy stref</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Szerokość od długości geograficznej może oddzielać tylko jeden przecinek.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Podano więcej niż dwie litery półkuli.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Po długości geograficznej stoi znak plus lub minus.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Półkulę podano dwukrotnie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>„%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Liczb jest więcej, niż mieszczą szerokość i długość geograficzna (część dziesiętną oddziela się kropką, nie przecinkiem).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Liczb jest więcej niż stopni, minut i sekund.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>„%1” nie następuje po liczbie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>„%1” stoi w miejscu, w którym powinny być %2.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>stopnie</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>„%1” nie może wystąpić w pozycji.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Należy wpisać szerokość i długość geograficzną, np. 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Po szerokości geograficznej potrzebna jest długość geograficzna.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Minuty i sekundy muszą być mniejsze niż 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Część ułamkową może mieć tylko ostatnia z wartości: stopnie, minuty, sekundy.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Obie części określają tę samą oś: jedna wymaga N lub S, druga E lub W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>Szerokość geograficzna musi mieścić się w zakresie od -90 do 90.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>Długość geograficzna musi mieścić się w zakresie od -180 do 180.</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Track times become camera times by this computer&apos;s zone.</source>
        <translation>Czasy śladu są przeliczane na czasy aparatu według strefy tego komputera.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Czasy śladu są przeliczane na czasy aparatu według stałego przesunięcia strefy: nazwa wyświetlana strefy lub dowolny tekst zaczynający się od &quot;(UTC+hh:mm)&quot; lub &quot;(UTC-hh:mm)&quot;.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Z --zone: o godzinę więcej (czas letni).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Czasy śladu są przeliczane na czasy aparatu według własnych reguł strefy, z czasem letnim: nazwa z bazy tz (Europe/Berlin) lub auto dla strefy miejsca, w którym zarejestrowano każdy punkt śladu.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>Przechowuje dane GPS plików RAW i HEIF w plikach pomocniczych XMP.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>Zapisuje dane GPS bezpośrednio w plikach RAW i HEIF.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Wartość dodawana do daty wykonania każdego zdjęcia przed dopasowaniem: aparat, którego zegar spieszy się o 2 min 10 s, wymaga -2:10. Z CAMERA: (model lub model i &quot;#numer_seryjny&quot;) tylko dla zdjęć tego aparatu; należy powtórzyć dla każdego aparatu.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Ustala korektę na podstawie zdjęcia zegara (ekranu odbiornika GPS lub telefonu): TIME to czas wskazywany przez zegar, HH:MM:SS w dniu wykonania zdjęcia lub YYYY:MM:DD HH:MM:SS. Z CAMERA: tylko dla zdjęć tego aparatu. Jeśli opcję podano dla aparatu więcej niż raz, korekta zmienia się liniowo w czasie między zdjęciami zegara (dryfujący zegar); przed pierwszym i po ostatnim obowiązuje korekta najbliższego. Wyklucza --offset dla tego samego aparatu.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Umieszcza każde zdjęcie między dwoma punktami śladu wokół jego daty, proporcjonalnie do czasu, zamiast w punkcie wcześniejszym.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Umieszcza każde zdjęcie we wcześniejszym punkcie śladu.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Pomija zdjęcie wykonane dalej niż podana wartość od najbliższego punktu śladu w jego segmencie; 0 oznacza brak limitu.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Pomija punkty historii lokalizacji z telefonu (.json), których podana dokładność jest gorsza niż ta wartość; 0 zachowuje wszystkie. Domyślnie jak w ustawieniach okna, początkowo 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Dopasowuje zdjęcie zawierające przesunięcie UTC (OffsetTimeOriginal, w przeciwnym razie OffsetTime, w przeciwnym razie strefę daty wykonania) według tego przesunięcia zamiast ustawienia strefy czasowej.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Dopasowuje każde zdjęcie według ustawienia strefy czasowej (domyślnie).</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Zapisuje też znacznik czasu GPS: dopasowany moment w UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Zapisuje tylko pozycję (domyślnie).</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Zapisuje też miasto, region, kraj i kod kraju najbliższego miejsca (offline, z pakietu libtimezonemap-data). Nazwy miejsc zapisane już w zdjęciu są zachowywane, chyba że --overwrite ma wartość yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>Nie zapisuje nazw miejsc (domyślnie).</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Geotaguje też zdjęcia we wszystkich podfolderach FOLDER, folder po folderze; ukryte foldery są pomijane, a podfolder, którego nie można odczytać, jest wymieniany i pomijany.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Tylko zdjęcia znajdujące się bezpośrednio w FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Geotaguje też filmy (MP4, MOV, M4V, 3GP i inne rodzaje oparte na QuickTime): pozycja trafia do współrzędnych GPS QuickTime filmu lub, z --force-sidecar, do jego pliku pomocniczego. Ich daty są traktowane jako UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Pomija filmy (domyślnie).</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Traktuje daty filmów jako czas lokalny aparatu, dla aparatów, o których wiadomo, że zapisują w nich czas lokalny zamiast UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Traktuje daty filmów jako UTC (domyślnie).</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Zapisuje też kierunek i prędkość ruchu (GPSTrack, GPSSpeed w km/h): własny kurs i prędkość ze śladu, jeśli zostały zarejestrowane, w przeciwnym razie wyznaczone między punktami wokół zdjęcia.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>Nie zapisuje kierunku ani prędkości ruchu (domyślnie).</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Zapisuje też kierunek ruchu jako kierunek, w którym skierowany był aparat (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>Nie zapisuje kierunku aparatu (domyślnie).</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Zapisuje też jakość pozycji, jeśli ślad ją zawiera: GPSDOP z hdop (w przeciwnym razie pdop), GPSSatellites z sat, GPSMeasureMode z fix (2d lub 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>Nie zapisuje jakości pozycji (domyślnie).</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Przed dopasowaniem pomija punkty śladu o HDOP powyżej N; punkty bez tej wartości są zachowywane. 0 oznacza brak limitu.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Przed dopasowaniem pomija punkty śladu widziane przez mniej niż N satelitów; punkty bez tej wartości są zachowywane. 0 oznacza brak limitu.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Używa też zdjęć z FOLDER, które mają własne dane GPS, jako punktów śladu, z ich znacznikiem czasu GPS (w przeciwnym razie z datą wykonania). Ich własne dane GPS są zachowywane, chyba że --overwrite ma wartość yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>Nie używa zdjęć jako punktów śladu (domyślnie).</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Jak --photos-as-track, ale ze zdjęciami z DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Nadpisywanie istniejących danych GPS: ask, yes lub no. Domyślnie: ask, gdy standardowe wejście jest terminalem, w przeciwnym razie no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Zmiana plików chronionych przed zapisem: ask, yes lub no. Domyślnie: ask, gdy standardowe wejście jest terminalem, w przeciwnym razie no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Odczytuje i ustala wszystko, niczego nie zapisuje i informuje, co zostałoby zapisane.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Zapisuje też zdjęcia umieszczone na śladzie (zapisane lub, z --dry-run, te, które zostałyby zapisane) jako punkty nawigacyjne GPX: nazwa pliku, czas w UTC i pozycja.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>Liczba procesów ExifTool, które równolegle odczytują i zapisują zdjęcia; więcej niż 4 jest traktowane jako 4. Domyślnie: jeden na rdzeń procesora, najwyżej 4. Pytania, postęp i wiersze pojawiają się w kolejności plików niezależnie od tej liczby.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Gdy inny przebieg zapisuje do FOLDER, czeka na jego zakończenie zamiast kończyć działanie z kodem 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Usuwa pozycję i znacznik czasu GPS ze zdjęć (z pliku pomocniczego, jeśli tam trafiłby zapis) zamiast je geotagować; nie przyjmuje TRACK. O pliki chronione przed zapisem pyta tak jak przy zapisie; zdjęcia bez danych GPS są pomijane (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>Wypisuje tylko błędy i pytania.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>Zamiast geotagowania: przywraca zdjęcia z przebiegu zapisującego do stanu sprzed niego i usuwa utworzone przez niego pliki pomocnicze. RUN to numer lub nazwa z --list-runs albo plik dziennika; bez RUN ostatni przebieg. Zdjęcia zmienione od czasu przebiegu pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>Zamiast geotagowania: wyświetla przebiegi zapisujące, które można cofnąć, od najnowszego: numer, nazwa, początek, zdjęcia, czy cofnięty, folder.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Wyświetla wersję programu i ExifTool.</translation>
    </message>
    <message>
        <source>Geotags the photos in FOLDER from the GPS track in TRACK, with the
settings of the Wayfixer window. Photos may be named instead of a folder,
or besides one: they are taken in the order given, each FOLDER&apos;s photos
in name order; a file of a format the folder scan does not list is
reported and left out. With --remove-gps, removes the photos&apos; GPS data
instead. Several TRACK files are taken as one
track, each file&apos;s segments kept apart. A track in another format (FIT,
TCX, KML, NMEA, IGC, GeoJSON and more, told by the extension) is
converted by gpsbabel.

Prints a tab-separated line per photo: its path, the outcome (written,
would-write, failed, skipped, kept, held, not-reached, removed or
would-remove), for the first three and the last two the latitude,
longitude, altitude (empty for a removal) and target (photo or the
sidecar&apos;s path), for skipped the reason (no-date, outside-track, gap,
missing, bad-name, link or no-gps); last the final text. Exit status: 0
after a run, 1 when the track has no points, a TRACK file cannot be read
or no supported photo is found, 2 for bad usage, 3 when ExifTool cannot
be started or stops answering, 4 when the --export-gpx file cannot be
written, 5 when the run went through but a photo failed or a named file
was left out (skipped photos do not count), 6 when another run is
writing to a FOLDER or a PHOTO&apos;s folder (see --wait).</source>
        <extracomment>Wrap by hand, lines under 75 characters. The outcomes (written, would-write, ...), the reasons (no-date, outside-track, ...), photo and the option names are what scripts read: keep them in English.</extracomment>
        <translation>Geotaguje zdjęcia w FOLDER na podstawie śladu GPS z TRACK, z ustawieniami
okna programu Wayfixer. Zamiast folderu lub obok niego można podać
zdjęcia z nazwy: są brane w podanej kolejności, zdjęcia z każdego FOLDER
w kolejności nazw; plik w formacie, którego przeszukiwanie folderu nie
uwzględnia, jest zgłaszany i pomijany. Z --remove-gps zamiast tego usuwa
dane GPS zdjęć. Kilka plików TRACK tworzy jeden ślad, a segmenty każdego
pliku pozostają oddzielne. Ślad w innym formacie (FIT, TCX, KML, NMEA,
IGC, GeoJSON i inne, rozpoznawane po rozszerzeniu) jest konwertowany
przez gpsbabel.

Wypisuje dla każdego zdjęcia wiersz z polami oddzielonymi tabulatorami:
ścieżkę, wynik (written, would-write, failed, skipped, kept, held,
not-reached, removed lub would-remove), dla trzech pierwszych i dwóch
ostatnich szerokość, długość, wysokość (puste przy usuwaniu) i cel (photo
lub ścieżka pliku pomocniczego), dla skipped przyczynę (no-date,
outside-track, gap, missing, bad-name, link lub no-gps); na końcu tekst
końcowy. Kod wyjścia: 0 po przebiegu, 1, gdy ślad nie ma punktów, nie
można odczytać pliku TRACK lub nie znaleziono obsługiwanego zdjęcia, 2
przy błędnym użyciu, 3, gdy nie można uruchomić ExifTool lub przestaje
on odpowiadać, 4, gdy nie można zapisać pliku --export-gpx, 5, gdy
przebieg się odbył, ale zapis zdjęcia się nie powiódł lub pominięto
podany plik (pominięte zdjęcia się nie liczą), 6, gdy inny przebieg
zapisuje do FOLDER lub do folderu zdjęcia PHOTO (zob. --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>Pliki śladu GPS, jeden lub więcej.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>Foldery ze zdjęciami lub zdjęcia z nazwy, w kolejności przetwarzania; podane zdjęcie musi być w obsługiwanym formacie.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo i --list-runs wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo przyjmuje najwyżej jeden przebieg.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs nie przyjmuje śladu ani folderu.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone i --tz wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst wymaga --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone przyjmuje nazwę wyświetlaną strefy lub tekst zaczynający się od &quot;(UTC+hh:mm)&quot; lub &quot;(UTC-hh:mm)&quot;, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz przyjmuje nazwę z bazy tz, np. Europe/Berlin, lub auto, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar i --no-force-sidecar wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset przyjmuje [+|-][[H:]M:]S, np. -2:10, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset bez aparatu podano więcej niż raz.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset podaje aparat &quot;%1&quot; więcej niż raz.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync przyjmuje PHOTO=TIME, np. IMG_0001.JPG=10:02:15, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset i --sync wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate i --no-interpolate wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap przyjmuje całkowitą liczbę sekund, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy przyjmuje całkowitą liczbę metrów, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop przyjmuje liczbę od 0 do %1, a nie &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats przyjmuje liczbę całkowitą od 0 do %1, a nie &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos wymaga folderu.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos i --no-photos-as-track wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs przyjmuje liczbę całkowitą od 1, a nie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset i --no-photo-offset wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time i --no-gps-time wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places i --no-places wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 i --%2 wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 przyjmuje ask, yes lub no, a nie &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps wymaga folderu lub zdjęć.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps i --export-gpx wykluczają się nawzajem.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Wymagany jest ślad i folder.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>tak [y], nie [n], nie dla wszystkich [N], tak dla wszystkich [Y]: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: ostrzeżenie: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: przerwano.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Więcej informacji: &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: nie można odczytać &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: &quot;%2&quot; nie jest folderem.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: &quot;%2&quot; nie jest folderem.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Aby poczekać na jego zakończenie, należy użyć --wait.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 Oczekiwanie na zakończenie.</translation>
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
