<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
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
        <translation>Con il nostro software Kestra è possibile visualizzare e modificare le posizioni GPS su una mappa. Consente anche di correggere data e ora delle foto. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Apri file GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>File GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Seleziona cartella immagini</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Salva le foto posizionate sulla traccia come waypoint GPX</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Ripristina le foto di un&apos;esecuzione allo stato precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Impostazioni fuso orario</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georeferenziazione file RAW</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opzioni di abbinamento</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Per fotocamere che salvano nei video l&apos;ora locale anziché UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Cosa farà Avvia con ogni foto</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Sito web di Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Seguici</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Punti traccia:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Apri file traccia GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Seleziona la cartella delle immagini</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>File immagine:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Selezionare la cartella che contiene le foto</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annulla ultima esecuzione</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Esecuzione da annullare:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Esporta foto abbinate</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>&amp;Apri file GPS...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>Seleziona cartella &amp;immagini...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>&amp;Esporta foto abbinate...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>A&amp;nnulla ultima esecuzione...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>Impostazioni &amp;fuso orario...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>Georeferenziazione file &amp;RAW...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>&amp;Opzioni di abbinamento...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>&amp;Date dei video in ora locale</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Anteprima...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Mappa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>Sito &amp;web di Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>Se&amp;guici</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Passo 1: aprire la traccia GPS</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Passo 2: scegliere la cartella delle immagini</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Passo 3: avviare</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>File &amp;GPS...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>File traccia GPS</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Impostazioni in uso</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Cartella immagini...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Includi s&amp;ottocartelle</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>Includi &amp;video</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>File in elaborazione</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Chiederà</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Invariata</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Ha già dati GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e %n altre</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Tile della mappa non disponibili: offline</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Trascinare le foto dall&apos;anteprima sulla mappa per posizionarle.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selezionare una foto e scegliere un punto della traccia</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>La traccia e le foto. I tasti freccia spostano la mappa, + e - cambiano lo zoom.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>&amp;Adatta a traccia e foto</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Usa di nuovo la posizione della traccia</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>&amp;Posiziona qui le foto selezionate</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>S&amp;cattata qui</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opzioni di abbinamento</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Si somma alla data di scatto di ogni foto: una fotocamera avanti di 2 min 10 s richiede -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Per le cronologie delle posizioni del telefono (file .json): i punti con precisione dichiarata peggiore non vengono usati.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Tra due foto di un orologio la correzione varia linearmente nel tempo; prima della prima e dopo l&apos;ultima vale la più vicina.</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>con deriva, %n foto di orologio</numerusform>
            <numerusform>con deriva, %n foto di orologio</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Tutte le altre fotocamere: %1 (sostituisce quella sopra)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto di un orologio</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Ora mostrata dall&apos;orologio (HH:MM:SS o AAAA:MM:GG HH:MM:SS):</translation>
    </message>
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>Co&amp;rrezione orologio fotocamera (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Ricava da una &amp;foto...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpola tra i punti traccia</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>Sa&amp;lta le foto distanti dalla traccia più di</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Usa l&apos;offset &amp;UTC della foto, se presente</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Scrivi anche la marca &amp;temporale GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Scrivi anche il &amp;nome del luogo (città, regione, paese)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>Escludi punti della cronologia meno &amp;precisi di</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Correzioni per foto&amp;camera (vuoto: quella sopra):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>Orologio con &amp;deriva: ogni foto di un orologio aggiunge una correzione</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Scrivi anche direzione e &amp;velocità di spostamento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Scrivila anche come dir&amp;ezione della fotocamera</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Scrivi anche la &amp;qualità del posizionamento (DOP, satelliti, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Escludi punti traccia con &amp;HDOP superiore a</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Escludi punti traccia con meno &amp;satelliti di</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Usa foto con dati &amp;GPS come punti traccia</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Impossibile leggere il file %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>Il file %1 non è un file traccia: non contiene alcun documento GPX (potrebbe essere, ad esempio, un file di testo o un&apos;immagine).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>Il file %1 non contiene alcun punto traccia.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>I punti traccia del file %1 non hanno orari, quindi nessuna foto può essere abbinata.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>Il file %1 contiene solo waypoint e nessuna traccia, quindi non può posizionare foto.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>Il file %1 contiene solo waypoint o percorsi e nessuna traccia. I suoi punti di percorso non hanno orari, quindi non può posizionare foto.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>Il file %1 non contiene tracce, solo percorsi i cui punti hanno orari; non vengono usati come traccia.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>Il file %1 non contiene tracce, solo percorsi i cui punti hanno orari. Usare i punti di percorso come traccia?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>La traccia caricata in precedenza, %1, resta caricata.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>Il file è danneggiato (primo errore alla riga %1), quindi alcuni punti traccia potrebbero mancare. Punti traccia letti: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>Il file %1 è danneggiato (primo errore alla riga %2), quindi alcuni dei suoi punti traccia potrebbero mancare. Punti traccia letti dal file: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>Il file è danneggiato (primo errore alla riga %1, byte %2), quindi mancano i punti traccia successivi. Punti traccia letti: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>Il file %1 è danneggiato (primo errore alla riga %2, byte %3), quindi mancano i punti traccia successivi. Punti traccia letti dal file: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Questo file JSON non è una cronologia delle posizioni del telefono. Previsto: Records.json di Google (un elenco &quot;locations&quot;), un mese di Semantic Location History (&quot;timelineObjects&quot;) o Timeline.json del telefono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Questo file non è un JSON valido (primo errore alla riga %1, byte %2). Prevista una cronologia delle posizioni del telefono: Records.json di Google (un elenco &quot;locations&quot;), un mese di Semantic Location History (&quot;timelineObjects&quot;) o Timeline.json del telefono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Impossibile leggere questi file, quindi la traccia è composta dagli altri:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un&apos;altra esecuzione di Wayfixer (processo %2) sta georeferenziando le foto in &quot;%1&quot;. Due esecuzioni contemporanee potrebbero sovrascrivere l&apos;una le posizioni dell&apos;altra.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Un&apos;altra esecuzione di Wayfixer sta georeferenziando le foto in &quot;%1&quot;. Due esecuzioni contemporanee potrebbero sovrascrivere l&apos;una le posizioni dell&apos;altra.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Premere di nuovo Avvia quando sarà terminata.</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Per leggere i file %1 serve il programma gpsbabel, che non è stato trovato.

Installare il pacchetto &quot;gpsbabel&quot; e aprire di nuovo il file. I file GPX vengono letti senza di esso.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel non è riuscito a leggere il file traccia:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>non ha indicato alcun motivo (codice di uscita %1)</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Tutti i file traccia (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>La cartella non contiene alcun file immagine supportato!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Nessuna immagine supportata qui; %1 in 1 sottocartella: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>selezionare Includi sottocartelle.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>usare --recursive.</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Impossibile leggere la sottocartella &quot;%1&quot;: le sue foto vengono saltate.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Impossibile aprire il browser</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 waypoint salvato in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>Pagina della guida %1 non trovata: deve trovarsi accanto al programma o nella sua cartella dei dati installata.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>Il file %s è protetto da scrittura. Salvare comunque le modifiche?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Sovrascrivere i dati GPS esistenti in %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Ha %1; la traccia la posiziona in %2, a %3 di distanza.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Ha %1; posizionata a mano in %2, a %3 di distanza.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Sovrascrivere i nomi dei luoghi in %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Impossibile avviare ExifTool, quindi nessuna foto può essere letta o georeferenziata.

Installare il programma &quot;exiftool&quot; (pacchetto Debian libimage-exiftool-perl) e avviare di nuovo Wayfixer.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool ha smesso di rispondere: tre foto di fila non hanno avuto risposta, nemmeno da un ExifTool appena riavviato, quindi l&apos;esecuzione è stata interrotta. Foto non elaborate: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool non trovato</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool ha lasciato il file invariato: non può salvare dati GPS in questo formato</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Scrivi (posizionata a mano)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Rimuovi dati GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Rimuovi dati GPS da %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>non è un file normale, quindi non è una foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>formato foto non supportato, quindi escluso (supportati: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool non è riuscito a scrivere il file</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>qualcosa che non è un file (ad esempio una cartella o un collegamento) ha il nome del suo sidecar XMP</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>il file è un collegamento simbolico, che non viene seguito in scrittura: potrebbe portare fuori dalla cartella</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>qualcosa ha già il nome del file temporaneo di ExifTool &quot;%1&quot;, quindi il file non è stato scritto</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>rimosso &quot;%1&quot;, un file temporaneo lasciato da un&apos;esecuzione precedente</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool non ha risposto in tempo</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool è terminato prima di rispondere (è stato chiuso forzatamente o si è arrestato in modo anomalo)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>impossibile mettere la copia scritta al posto del file</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>impossibile scrivere il registro di annullamento (%1), quindi il file non è stato modificato</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool non ha fornito i valori dei tag da conservare</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>il registro non indica un tag semplice (&quot;%1&quot;), quindi non è stato scritto nulla</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>il nome del file non è UTF-8 valido, quindi non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>il nome del file contiene un a capo insieme a &quot;$&quot; o &quot;@&quot;, quindi non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Rimosso un file temporaneo di ExifTool lasciato da un&apos;esecuzione precedente.</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>L&apos;ora mostrata deve essere nel formato HH:MM:SS o AAAA:MM:GG HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; non ha una data di scatto leggibile.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>L&apos;ora mostrata dista più di 9999 ore dalla data di scatto di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Avvia georeferenziazione automatica</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Completato (1 file saltato).</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Posizionata su un punto traccia a %1; il punto più vicino è a %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Scattata in una pausa tra due segmenti della traccia, a %1 dal punto più vicino.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>La foto registra UTC%1, ma l&apos;impostazione del fuso orario le assegna UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>La traccia (da %1 a %2) e le foto (da %3 a %4) non si sovrappongono nel tempo: controllare il fuso orario e l&apos;orologio della fotocamera.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Ora locale (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso orario %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Fuso orario %1, con le sue regole</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Fuso orario del luogo di ogni foto</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Fuso orario %1, ora legale (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>correzione orologio %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>correzione orologio da %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>correzioni orologio proprie per %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>correzione orologio con deriva tra foto di orologio</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolato</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>limite di separazione %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>offset UTC propri delle foto</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>ora GPS scritta</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>nomi dei luoghi scritti</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>direzione e velocità scritte</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>direzione fotocamera scritta</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>qualità del posizionamento scritta</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>punti con HDOP superiore a %1 esclusi</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>foto con dati GPS come punti traccia</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Impossibile leggere la tabella dei luoghi %1 (%2). Installare il pacchetto &quot;libtimezonemap-data&quot; per trovare luoghi e fusi orari in base alla posizione.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>non contiene luoghi</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Per posizionare &quot;%1&quot; qui, dove la traccia passa il %3, l&apos;orologio della fotocamera richiede una correzione di %2.

Usare %2 come correzione dell&apos;orologio?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Per posizionare &quot;%1&quot; qui, dove la traccia passa il %3, l&apos;orologio della fotocamera richiede una correzione di %2.

Usare %2 come correzione dell&apos;orologio per %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; non ha una data di scatto leggibile, quindi nessuna correzione dell&apos;orologio può posizionarla.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>La traccia passa qui a più di 9999 ore dalla data di scatto di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; non è ancora stata letta. Riprovare quando l&apos;anteprima l&apos;avrà letta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; non è un registro di esecuzione di Wayfixer (o è di una versione più recente), quindi non è stato annullato nulla.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Questa esecuzione era già stata annullata, quindi non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Non c&apos;è nessuna esecuzione da annullare.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>L&apos;esecuzione &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>Il registro termina con una riga danneggiata (l&apos;esecuzione è stata interrotta); le scritture precedenti sono state annullate.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: modificato dopo l&apos;esecuzione, lasciato invariato</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: non più presente, saltato</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: impossibile ripristinare: %2</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(annullata)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Ripristinare le foto di questa esecuzione allo stato precedente?

%1

Le foto modificate dopo l&apos;esecuzione restano invariate.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+ %n altro)</numerusform>
            <numerusform>%1 (+ %n altri)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel non ha finito di leggere il file traccia entro %n secondo.</numerusform>
            <numerusform>gpsbabel non ha finito di leggere il file traccia entro %n secondi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Nessuna immagine supportata qui; %1 in %n sottocartella: %2</numerusform>
            <numerusform>Nessuna immagine supportata qui; %1 in %n sottocartelle: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 in %n cartella</numerusform>
            <numerusform>%1 in %n cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n waypoint salvato in &quot;%1&quot;.</numerusform>
            <numerusform>%n waypoint salvati in &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>Rimosso %n file temporaneo di ExifTool lasciato da un&apos;esecuzione precedente.</numerusform>
            <numerusform>Rimossi %n file temporanei di ExifTool lasciati da esecuzioni precedenti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n non scritto: %1</numerusform>
            <numerusform>%n non scritti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Completato (%n file saltato).</numerusform>
            <numerusform>Completato (%n file saltati).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Interrotto dopo %1 di %n file.</numerusform>
            <numerusform>Interrotto dopo %1 di %n file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Interrotto dopo %1 di %n file (1 file saltato).</numerusform>
            <numerusform>Interrotto dopo %1 di %n file (1 file saltato).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Interrotto dopo %1 di %n file (%2 file saltati).</numerusform>
            <numerusform>Interrotto dopo %1 di %n file (%2 file saltati).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>punti con meno di %n satellite esclusi</numerusform>
            <numerusform>punti con meno di %n satelliti esclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Annullata: %n file ripristinato, %1 sidecar creati dall&apos;esecuzione rimossi.</numerusform>
            <numerusform>Annullata: %n file ripristinati, %1 sidecar creati dall&apos;esecuzione rimossi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n foto</numerusform>
            <numerusform>%1  %2  %n foto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Scrivi nella foto</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Scrivi in %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Chiederà: ha nomi dei luoghi</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Chiederà: ha dati GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Chiederà: protetta da scrittura</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Impossibile scrivere: il nome del sidecar è occupato</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Non letta: ExifTool non ha risposto</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Non ancora letta</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Salta: nessuna data di scatto</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Salta: oltre il limite di separazione</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Salta: il file manca</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Salta: il nome non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Salta: collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Salta: nessun dato GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Salta: fuori dalla traccia</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (a %2 di distanza)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Ora traccia</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Dati GPS attuali</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Con Avvia</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Verifica orario</translation>
    </message>
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n da scrivere</numerusform>
            <numerusform>%n da scrivere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n con dati GPS (chiederà)</numerusform>
            <numerusform>%n con dati GPS (chiederà)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n protetta da scrittura (chiederà)</numerusform>
            <numerusform>%n protette da scrittura (chiederà)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n fuori dalla traccia</numerusform>
            <numerusform>%n fuori dalla traccia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n oltre il limite di separazione</numerusform>
            <numerusform>%n oltre il limite di separazione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n senza data</numerusform>
            <numerusform>%n senza data</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n mancante</numerusform>
            <numerusform>%n mancanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n con nome inutilizzabile</numerusform>
            <numerusform>%n con nomi inutilizzabili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n collegamento simbolico</numerusform>
            <numerusform>%n collegamenti simbolici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n non scrivibile</numerusform>
            <numerusform>%n non scrivibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n non letta</numerusform>
            <numerusform>%n non lette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n ancora da leggere</numerusform>
            <numerusform>%n ancora da leggere</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Miniatura di %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Selezionare prima le foto da posizionare.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Posiziona in un punto</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posizione per la foto, ad es. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Rimuovere i dati GPS (posizione e marca temporale GPS) di 1 foto? Se i dati sono salvati in un sidecar, vengono rimossi da lì.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Foto lette</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>A&amp;vvia</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Avvia solo con le foto &amp;selezionate</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>&amp;Posiziona in un punto...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>&amp;Rimuovi dati GPS...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>&amp;Cancella posizionamenti</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Posizione per %n foto, ad es. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Posizione per le %n foto, ad es. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>Rimuovere i dati GPS (posizione e marca temporale GPS) di %n foto? Se i dati sono salvati in un sidecar, vengono rimossi da lì.</numerusform>
            <numerusform>Rimuovere i dati GPS (posizione e marca temporale GPS) di %n foto? Se i dati di una foto sono salvati in un sidecar, vengono rimossi da lì.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georeferenziazione file RAW</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Se esistono già file sidecar, verranno usati indipendentemente da questa impostazione. Altrimenti i metadati verranno incorporati direttamente nei file RAW.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>&amp;Salva i dati GPS solo in file sidecar XMP</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Impostazioni fuso orario</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Qualsiasi parte del nome: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>Usa ora &amp;locale</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>Usa ora &amp;locale (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>&amp;Imposta fuso orario</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>Ora le&amp;gale</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Fuso per &amp;nome, con la sua ora legale</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>&amp;Dove è stata scattata ogni foto</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Cerca nei nomi dei fusi orari</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Nomi dei fusi orari</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Solo una virgola può separare la latitudine dalla longitudine.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Ci sono più di due lettere di emisfero.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>C&apos;è un segno dopo la longitudine.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Un emisfero è indicato due volte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>&quot;%1&quot; non è un numero.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Ci sono più numeri di quanti ne contengano una latitudine e una longitudine (i decimali vogliono il punto, non la virgola).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Ci sono più numeri di gradi, minuti e secondi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>&quot;%1&quot; non segue alcun numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>&quot;%1&quot; si trova dove vanno i %2.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>&quot;%1&quot; non fa parte di una posizione.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Digitare una latitudine e una longitudine, ad es. 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Dopo la latitudine serve una longitudine.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Minuti e secondi devono essere inferiori a 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Solo l&apos;ultimo tra gradi, minuti e secondi può avere decimali.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Entrambe le metà indicano lo stesso asse: una richiede N o S, l&apos;altra E o W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>La latitudine deve essere compresa tra -90 e 90.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>La longitudine deve essere compresa tra -180 e 180.</translation>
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
        <translation>Gli orari della traccia diventano orari della fotocamera secondo il fuso orario di questo computer.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Gli orari della traccia diventano orari della fotocamera secondo l&apos;offset fisso del fuso: un testo di fuso come viene mostrato o un testo qualsiasi che inizi con &quot;(UTC+hh:mm)&quot; o &quot;(UTC-hh:mm)&quot;.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Con --zone: un&apos;ora in più (ora legale).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Gli orari della traccia diventano orari della fotocamera secondo le regole proprie di un fuso, ora legale inclusa: un nome del database tz (Europe/Berlin), o auto per il fuso del luogo in cui è stato registrato ogni punto traccia.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>Conserva i dati GPS dei file RAW e HEIF in sidecar XMP.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>Scrive i dati GPS direttamente nei file RAW e HEIF.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Si somma alla data di scatto di ogni foto prima dell&apos;abbinamento: una fotocamera avanti di 2 min 10 s richiede -2:10. Con CAMERA: (il modello, o modello e &quot;#numero di serie&quot;) solo per le foto di quella fotocamera; ripetere per ogni fotocamera.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Imposta la correzione da una foto di un orologio (lo schermo del GPS o del telefono): TIME è l&apos;ora mostrata dall&apos;orologio, HH:MM:SS nel giorno della foto o YYYY:MM:DD HH:MM:SS. Con CAMERA: solo per le foto di quella fotocamera. Se indicata più volte per una fotocamera, la correzione varia linearmente nel tempo tra le foto di orologio (un orologio con deriva); prima della prima e dopo l&apos;ultima vale quella della più vicina. Esclude --offset per la stessa fotocamera.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Posiziona ogni foto tra i due punti traccia attorno alla sua data, in proporzione al tempo, anziché su quello precedente.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Posiziona ogni foto sul punto traccia precedente.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Salta una foto scattata più lontano di questo valore dal punto traccia più vicino del suo segmento; 0 non imposta alcun limite.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Esclude i punti della cronologia delle posizioni del telefono (.json) con precisione dichiarata peggiore di questo valore; 0 li conserva tutti. Per impostazione predefinita come nelle impostazioni della finestra, all&apos;inizio 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Abbina una foto che registra il proprio offset UTC (OffsetTimeOriginal, altrimenti OffsetTime, altrimenti il fuso della data di scatto) in base a quell&apos;offset anziché all&apos;impostazione del fuso orario.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Abbina ogni foto in base all&apos;impostazione del fuso orario, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Scrive anche la marca temporale GPS: il momento abbinato in UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Scrive solo la posizione, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Scrive anche città, regione, paese e codice paese del luogo più vicino (offline, dal pacchetto libtimezonemap-data). I nomi dei luoghi già presenti in una foto vengono conservati, a meno che --overwrite non indichi yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>Non scrive nomi dei luoghi, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Georeferenzia anche le foto in ogni sottocartella di FOLDER, cartella per cartella; le cartelle nascoste vengono escluse, e una sottocartella che non può essere letta viene segnalata e saltata.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Solo le foto direttamente in FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Georeferenzia anche i video (MP4, MOV, M4V, 3GP e gli altri tipi basati su QuickTime): la posizione va nelle coordinate GPS QuickTime del video, o nel suo sidecar con --force-sidecar. Le loro date sono considerate UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Esclude i video, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Considera le date dei video come ora locale della fotocamera, per le fotocamere che salvano lì l&apos;ora locale anziché UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Considera le date dei video come UTC, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Scrive anche direzione e velocità di spostamento (GPSTrack, GPSSpeed in km/h): rotta e velocità registrate dalla traccia, dove presenti, altrimenti quelle tra i punti attorno alla foto.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>Non scrive direzione né velocità di spostamento, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Scrive anche la direzione di spostamento come direzione della fotocamera (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>Non scrive la direzione della fotocamera, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Scrive anche la qualità del posizionamento dove la traccia la contiene: GPSDOP da hdop (altrimenti pdop), GPSSatellites da sat, GPSMeasureMode da fix (2d o 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>Non scrive la qualità del posizionamento, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Esclude prima dell&apos;abbinamento i punti traccia con HDOP superiore a N; i punti che non lo registrano vengono conservati. 0 non imposta alcun limite.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Esclude prima dell&apos;abbinamento i punti traccia visti da meno di N satelliti; i punti che non lo registrano vengono conservati. 0 non imposta alcun limite.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Usa come punti traccia anche le foto in FOLDER che hanno già dati GPS propri, alla loro marca temporale GPS (altrimenti alla data di scatto). I loro dati GPS vengono conservati, a meno che --overwrite non indichi yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>Non usa foto come punti traccia, come da impostazione predefinita.</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Come --photos-as-track, ma con le foto di DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Sovrascrive i dati GPS esistenti: ask, yes o no. Predefinito: ask se l&apos;input standard è un terminale, altrimenti no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Modifica i file protetti da scrittura: ask, yes o no. Predefinito: ask se l&apos;input standard è un terminale, altrimenti no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Legge e decide tutto, non scrive nulla e riporta cosa verrebbe scritto.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Salva anche le foto posizionate sulla traccia (quelle scritte o, con --dry-run, quelle che lo sarebbero) come waypoint GPX: nome del file, ora in UTC e posizione.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>Processi ExifTool che leggono e scrivono foto in parallelo; più di 4 valgono come 4. Predefinito: uno per core del processore, al massimo 4. Domande, avanzamento e righe seguono l&apos;ordine dei file, qualunque sia il numero.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Se un&apos;altra esecuzione sta scrivendo in FOLDER, attende che termini anziché uscire con codice 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Rimuove la posizione e la marca temporale GPS dalle foto (dal sidecar dove andrebbe una scrittura) anziché georeferenziarle; non accetta TRACK. Per i file protetti da scrittura viene chiesta conferma come per le scritture; le foto senza dati GPS vengono saltate (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>Non mostra nulla tranne errori e domande.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>Anziché georeferenziare: ripristina le foto di un&apos;esecuzione di scrittura allo stato precedente e rimuove i sidecar che ha creato. RUN è un numero o un nome da --list-runs, oppure un file di registro; se non indicato, l&apos;ultima esecuzione. Le foto modificate dopo l&apos;esecuzione restano invariate.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>Anziché georeferenziare: elenca le esecuzioni di scrittura che possono essere annullate, dalla più recente: numero, nome, inizio, foto, se annullata, cartella.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Mostra le versioni del programma e di ExifTool.</translation>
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
        <translation>Georeferenzia le foto in FOLDER a partire dalla traccia GPS in TRACK,
con le impostazioni della finestra di Wayfixer. Al posto di una cartella,
o in aggiunta, si possono indicare foto per nome: vengono elaborate
nell&apos;ordine dato, e le foto di ogni FOLDER in ordine di nome; un file di
un formato che la scansione delle cartelle non elenca viene segnalato ed
escluso. Con --remove-gps, rimuove invece i dati GPS delle foto. Più file
TRACK vengono considerati come un&apos;unica traccia, tenendo separati i
segmenti di ogni file. Una traccia in un altro formato (FIT, TCX, KML,
NMEA, IGC, GeoJSON e altri, riconosciuti dall&apos;estensione) viene
convertita da gpsbabel.

Stampa una riga separata da tabulazioni per ogni foto: il percorso,
l&apos;esito (written, would-write, failed, skipped, kept, held, not-reached,
removed o would-remove); per i primi tre e gli ultimi due latitudine,
longitudine, altitudine (vuota per una rimozione) e destinazione (photo o
il percorso del sidecar); per skipped il motivo (no-date, outside-track,
gap, missing, bad-name, link o no-gps); infine il testo conclusivo.
Codice di uscita: 0 dopo un&apos;esecuzione, 1 se la traccia non ha punti, un
file TRACK non può essere letto o non viene trovata alcuna foto
supportata, 2 per uso errato, 3 se ExifTool non può essere avviato o
smette di rispondere, 4 se il file di --export-gpx non può essere
scritto, 5 se l&apos;esecuzione è terminata ma una foto non è riuscita o un
file indicato è stato escluso (le foto saltate non contano), 6 se
un&apos;altra esecuzione sta scrivendo in una FOLDER o nella cartella di una
PHOTO (vedere --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>I file traccia GPS, uno o più.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>Le cartelle di foto, o foto per nome, nell&apos;ordine in cui elaborarle; una foto indicata per nome deve essere in un formato supportato.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo e --list-runs si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo accetta al massimo un&apos;esecuzione.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs non accetta tracce né cartelle.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone e --tz si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst richiede --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone accetta un testo di fuso come viene mostrato o un testo che inizi con &quot;(UTC+hh:mm)&quot; o &quot;(UTC-hh:mm)&quot;, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz accetta un nome del database tz come Europe/Berlin, o auto, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar e --no-force-sidecar si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset accetta [+|-][[H:]M:]S, ad es. -2:10, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset senza fotocamera è indicato più di una volta.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset indica la fotocamera &quot;%1&quot; più di una volta.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync accetta PHOTO=TIME, ad es. IMG_0001.JPG=10:02:15, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset e --sync si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate e --no-interpolate si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap accetta un numero intero di secondi, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy accetta un numero intero di metri, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop accetta un numero da 0 a %1, non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats accetta un numero intero da 0 a %1, non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos richiede una cartella.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos e --no-photos-as-track si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs accetta un numero intero da 1 in su, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset e --no-photo-offset si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time e --no-gps-time si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places e --no-places si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 e --%2 si escludono a vicenda.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 accetta ask, yes o no, non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps richiede una cartella o delle foto.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps e --export-gpx si escludono a vicenda.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Servono una traccia e una cartella.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y] sì, [n] no, [N] no a tutti, [Y] sì a tutti: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: avviso: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: interrotto.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Provare &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: impossibile leggere &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: &quot;%2&quot; non è una cartella.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: &quot;%2&quot; non è una cartella.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Usare --wait per attendere che termini.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 In attesa che termini.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Georeferenzia le foto a partire da una traccia GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>File traccia GPS da aprire all&apos;avvio.</translation>
    </message>
</context>
</TS>
