<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>With our software Kestra you can view and adjust the GPS positions in a map. It also lets you correct date and time of your photos. </source>
        <translation>Con nuestro programa Kestra puede ver y ajustar las posiciones GPS en un mapa. También permite corregir la fecha y la hora de sus fotos. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Abrir archivo GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>Archivo GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Seleccionar carpeta de imágenes</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Guardar las fotos colocadas en el track como waypoints GPX</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Restaurar las fotos de una ejecución al estado anterior a ella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Configuración de zona horaria</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geoetiquetar archivos RAW</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opciones de asignación</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Para cámaras que guardan en los vídeos la hora local en lugar de UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Qué hará Iniciar con cada foto</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Sitio web de Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Síganos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Puntos de track:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Abrir archivo de track GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Seleccionar la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Archivos de imagen:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Seleccione la carpeta que contiene las fotos</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Deshacer última ejecución</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Ejecución que deshacer:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Exportar fotos asignadas</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>&amp;Abrir archivo GPS...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>Seleccionar carpeta de &amp;imágenes...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>&amp;Exportar fotos asignadas...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Deshacer última ejecución...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>Configuración de &amp;zona horaria...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>Geoetiquetar archivos &amp;RAW...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>Opciones de &amp;asignación...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Fechas de &amp;vídeos en hora local</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>Vista &amp;previa...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Mapa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>Sitio &amp;web de Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>&amp;Síganos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Paso 1: abrir el track GPS</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Paso 2: elegir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Paso 3: iniciar</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>Archivo &amp;GPS...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>Archivo de track GPS</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Configuración vigente</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Carpeta de imágenes...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Incluir s&amp;ubcarpetas</translation>
    </message>
    <message>
        <source>Include &amp;videos</source>
        <translation>Incluir &amp;vídeos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Archivo en proceso</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Preguntará</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Ya tiene GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Teselas del mapa no disponibles: sin conexión</translation>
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
        <translation>Arrastre fotos desde la vista previa al mapa para colocarlas.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Seleccione una foto y elija un punto del track</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>El track y las fotos. Las teclas de flecha mueven el mapa; + y - cambian el zoom.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>&amp;Ajustar track y fotos</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Usar de nuevo la posición del track</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>&amp;Colocar aquí las fotos seleccionadas</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>&amp;Tomada aquí</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opciones de asignación</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Se suma a la fecha de captura de cada foto: una cámara que adelanta 2 min 10 s necesita -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Para historiales de ubicaciones del teléfono (archivos .json): no se usan los puntos cuya precisión indicada sea peor.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre dos fotos de un reloj la corrección varía linealmente en el tiempo; antes de la primera y después de la última rige la más cercana.</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>con deriva, %n foto de reloj</numerusform>
            <numerusform>con deriva, %n fotos de reloj</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Las demás cámaras: %1 (sustituye a la de arriba)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto de un reloj</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Hora que muestra el reloj (HH:MM:SS o AAAA:MM:DD HH:MM:SS):</translation>
    </message>
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>Corrección del &amp;reloj de la cámara (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Obtener de una &amp;foto...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpolar entre puntos de track</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>O&amp;mitir fotos más alejadas del track que</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Usar el desfase &amp;UTC propio de la foto si lo tiene</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Escribir también la marca de &amp;tiempo GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Escribir también el &amp;nombre del lugar (ciudad, región, país)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>Descartar puntos del historial menos &amp;precisos que</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Correcciones p&amp;or cámara (vacío: la de arriba):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>Reloj con &amp;deriva: cada foto de un reloj añade una corrección</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Escribir también la dirección y la &amp;velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Escribirla también como dir&amp;ección de la cámara</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Escribir también la ca&amp;lidad del posicionamiento (DOP, satélites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Descartar puntos de track con &amp;HDOP superior a</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Descartar puntos de track con menos &amp;satélites que</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Usar fotos con datos &amp;GPS como puntos de track</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>No se pudo leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>El archivo %1 no es un archivo de track: no contiene ningún documento GPX (puede ser, por ejemplo, un archivo de texto o una imagen).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>El archivo %1 no contiene ningún punto de track.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Los puntos de track del archivo %1 no tienen hora, así que no se les puede asignar ninguna foto.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>El archivo %1 solo contiene waypoints y ningún track, así que no puede colocar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>El archivo %1 solo contiene waypoints o rutas y ningún track. Sus puntos de ruta no tienen hora, así que no puede colocar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>El archivo %1 no contiene ningún track, solo rutas cuyos puntos tienen hora; no se usan como track.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>El archivo %1 no contiene ningún track, solo rutas cuyos puntos tienen hora. ¿Usar los puntos de ruta como track?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>El track cargado antes, %1, sigue cargado.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>El archivo está dañado (primer error en la línea %1), así que pueden faltar algunos de sus puntos de track. Puntos de track leídos: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>El archivo %1 está dañado (primer error en la línea %2), así que pueden faltar algunos de sus puntos de track. Puntos de track leídos de él: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>El archivo está dañado (primer error en la línea %1, byte %2), así que faltan los puntos de track posteriores. Puntos de track leídos: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>El archivo %1 está dañado (primer error en la línea %2, byte %3), así que faltan los puntos de track posteriores. Puntos de track leídos de él: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este archivo JSON no es un historial de ubicaciones del teléfono. Se esperaba el Records.json de Google (una lista &quot;locations&quot;), un mes de Semantic Location History (&quot;timelineObjects&quot;) o el Timeline.json del teléfono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este archivo no es un JSON válido (primer error en la línea %1, byte %2). Se esperaba un historial de ubicaciones del teléfono: el Records.json de Google (una lista &quot;locations&quot;), un mes de Semantic Location History (&quot;timelineObjects&quot;) o el Timeline.json del teléfono (&quot;semanticSegments&quot; o &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>No se pudieron leer estos archivos, así que el track se compone de los demás:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Otra ejecución de Wayfixer (proceso %2) está geoetiquetando las fotos de &quot;%1&quot;. Dos ejecuciones a la vez podrían sobrescribir las posiciones una de otra.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Otra ejecución de Wayfixer está geoetiquetando las fotos de &quot;%1&quot;. Dos ejecuciones a la vez podrían sobrescribir las posiciones una de otra.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Pulse Iniciar de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Para leer archivos %1 se necesita el programa gpsbabel, que no se ha encontrado.

Instale el paquete &quot;gpsbabel&quot; y vuelva a abrir el archivo. Los archivos GPX se leen sin él.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabel no pudo leer el archivo de track:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>no indicó ningún motivo (código de salida %1)</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Todos los archivos de track (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>¡La carpeta no contiene ningún archivo de imagen compatible!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>No hay imágenes compatibles aquí; %1 en 1 subcarpeta: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>marque Incluir subcarpetas.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>use --recursive.</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>No se puede leer la subcarpeta &quot;%1&quot;: se omiten sus fotos.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>No se pudo abrir el navegador</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>Se ha guardado 1 waypoint en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>No se encontró la página de ayuda %1: debe estar junto al programa o en su carpeta de datos instalada.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>El archivo %s está protegido contra escritura. ¿Seguro que desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>¿Sobrescribir los datos GPS existentes en %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>Tiene %1; el track la coloca en %2, a %3 de distancia.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>Tiene %1; usted la colocó en %2, a %3 de distancia.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>¿Sobrescribir los nombres de lugar en %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>No se pudo iniciar ExifTool, así que no se puede leer ni geoetiquetar ninguna foto.

Instale el programa &quot;exiftool&quot; (paquete Debian libimage-exiftool-perl) e inicie Wayfixer de nuevo.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifTool dejó de responder: tres fotos seguidas no obtuvieron respuesta, ni siquiera de un ExifTool recién iniciado, así que se detuvo la ejecución. Fotos no procesadas: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool no encontrado</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifTool dejó el archivo sin cambios: no puede guardar datos GPS en este formato</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Escribir (colocada a mano)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Eliminar datos GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Eliminar datos GPS de %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>no es un archivo normal, así que no es una foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>formato de foto no compatible, así que se omite (compatibles: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifTool no pudo escribir el archivo</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>algo que no es un archivo (una carpeta o un enlace, por ejemplo) lleva el nombre de su sidecar XMP</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>el archivo es un enlace simbólico, que no se sigue al escribir: podría llevar fuera de la carpeta</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>algo ya lleva el nombre del archivo temporal de ExifTool &quot;%1&quot;, así que no se escribió el archivo</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>se eliminó &quot;%1&quot;, un archivo temporal que dejó una ejecución anterior</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifTool no respondió a tiempo</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifTool terminó antes de responder (se cerró a la fuerza o falló)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>no se pudo poner la copia escrita en lugar del archivo</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>no se pudo escribir el registro para deshacer (%1), así que no se modificó el archivo</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifTool no dio los valores de las etiquetas que se deben conservar</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>el registro no indica una etiqueta simple (&quot;%1&quot;), así que no se escribió nada</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>el nombre del archivo no es UTF-8 válido, así que no se puede pasar a ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>el nombre del archivo contiene un salto de línea junto con &quot;$&quot; o &quot;@&quot;, así que no se puede pasar a ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Se eliminó un archivo temporal de ExifTool que dejó una ejecución anterior.</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>La hora mostrada debe tener el formato HH:MM:SS o AAAA:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; no tiene una fecha de captura legible.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>La hora mostrada difiere en más de 9999 horas de la fecha de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Iniciar geoetiquetado automático</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Terminado (1 archivo omitido).</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Colocada en un punto de track a %1; el punto más cercano está a %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Tomada en una pausa entre dos segmentos del track, a %1 del punto más cercano.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>La foto indica UTC%1, pero la configuración de zona horaria le da UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>El track (de %1 a %2) y las fotos (de %3 a %4) no coinciden en el tiempo: compruebe la zona horaria y el reloj de la cámara.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Hora local (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Zona horaria %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Zona horaria %1, con sus propias reglas</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Zona horaria del lugar de cada foto</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Zona horaria %1, horario de verano (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>corrección del reloj %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>corrección del reloj según %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>correcciones de reloj propias para %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>corrección del reloj con deriva entre fotos de reloj</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolado</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>límite de separación %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>desfases UTC propios de las fotos</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>hora GPS escrita</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>nombres de lugar escritos</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>dirección y velocidad escritas</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>dirección de la cámara escrita</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>calidad del posicionamiento escrita</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>puntos con HDOP superior a %1 descartados</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>fotos con datos GPS como puntos de track</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>No se pudo leer la tabla de lugares %1 (%2). Instale el paquete &quot;libtimezonemap-data&quot; para encontrar lugares y zonas por posición.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>no contiene lugares</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Para que &quot;%1&quot; se coloque aquí, por donde pasa el track el %3, el reloj de la cámara necesita una corrección de %2.

¿Usar %2 como corrección del reloj?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Para que &quot;%1&quot; se coloque aquí, por donde pasa el track el %3, el reloj de la cámara necesita una corrección de %2.

¿Usar %2 como corrección del reloj para %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; no tiene una fecha de captura legible, así que ninguna corrección del reloj puede colocarla.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>El track pasa por aquí a más de 9999 horas de la fecha de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; aún no se ha leído. Vuelva a intentarlo cuando la vista previa la haya leído.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; no es un registro de ejecución de Wayfixer (o es de una versión más reciente), así que no se deshizo nada.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Esta ejecución ya se había deshecho, así que no se hizo nada.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>No hay ninguna ejecución que deshacer.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>No existe la ejecución &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>El registro termina en una línea dañada (la ejecución se interrumpió); se deshicieron las escrituras anteriores a ella.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: modificado desde la ejecución, no se toca</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: ya no existe, omitido</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: no se pudo restaurar: %2</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(deshecha)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>¿Restaurar las fotos de esta ejecución al estado anterior a ella?

%1

Las fotos modificadas desde la ejecución no se tocan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+%n más)</numerusform>
            <numerusform>%1 (+%n más)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>gpsbabel no terminó de leer el archivo de track en %n segundo.</numerusform>
            <numerusform>gpsbabel no terminó de leer el archivo de track en %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>No hay imágenes compatibles aquí; %1 en %n subcarpeta: %2</numerusform>
            <numerusform>No hay imágenes compatibles aquí; %1 en %n subcarpetas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 en %n carpeta</numerusform>
            <numerusform>%1 en %n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>Se ha guardado %n waypoint en &quot;%1&quot;.</numerusform>
            <numerusform>Se han guardado %n waypoints en &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>Se eliminó %n archivo temporal de ExifTool que dejó una ejecución anterior.</numerusform>
            <numerusform>Se eliminaron %n archivos temporales de ExifTool que dejaron ejecuciones anteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n sin escribir: %1</numerusform>
            <numerusform>%n sin escribir: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Terminado (%n archivo omitido).</numerusform>
            <numerusform>Terminado (%n archivos omitidos).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Detenido tras %1 de %n archivo.</numerusform>
            <numerusform>Detenido tras %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Detenido tras %1 de %n archivo (1 archivo omitido).</numerusform>
            <numerusform>Detenido tras %1 de %n archivos (1 archivo omitido).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Detenido tras %1 de %n archivo (%2 archivos omitidos).</numerusform>
            <numerusform>Detenido tras %1 de %n archivos (%2 archivos omitidos).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>puntos con menos de %n satélite descartados</numerusform>
            <numerusform>puntos con menos de %n satélites descartados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Deshecho: %n archivo restaurado, %1 sidecars creados por la ejecución eliminados.</numerusform>
            <numerusform>Deshecho: %n archivos restaurados, %1 sidecars creados por la ejecución eliminados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  %2  %n photos</source>
        <translation>
            <numerusform>%1  %2  %n foto</numerusform>
            <numerusform>%1  %2  %n fotos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>Escribir en la foto</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Escribir en %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Preguntará: tiene nombres de lugar</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Preguntará: tiene datos GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Preguntará: protegida contra escritura</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>No se puede escribir: el nombre de su sidecar está ocupado</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Sin leer: ExifTool no respondió</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Aún sin leer</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Omitir: sin fecha de captura</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Omitir: fuera del límite de separación</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Omitir: falta el archivo</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Omitir: el nombre no se puede pasar a ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Omitir: enlace simbólico, no se sigue</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Omitir: sin datos GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Omitir: fuera del track</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (a %2 de distancia)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Hora del track</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Datos GPS actuales</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Con Iniciar</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Comprobación de hora</translation>
    </message>
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n para escribir</numerusform>
            <numerusform>%n para escribir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n con datos GPS (preguntará)</numerusform>
            <numerusform>%n con datos GPS (preguntará)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n protegida contra escritura (preguntará)</numerusform>
            <numerusform>%n protegidas contra escritura (preguntará)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n fuera del track</numerusform>
            <numerusform>%n fuera del track</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n fuera del límite de separación</numerusform>
            <numerusform>%n fuera del límite de separación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n sin fecha</numerusform>
            <numerusform>%n sin fecha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n no encontrada</numerusform>
            <numerusform>%n no encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n con nombre no utilizable</numerusform>
            <numerusform>%n con nombres no utilizables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n enlace simbólico</numerusform>
            <numerusform>%n enlaces simbólicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n que no se puede escribir</numerusform>
            <numerusform>%n que no se pueden escribir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n sin leer</numerusform>
            <numerusform>%n sin leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n aún por leer</numerusform>
            <numerusform>%n aún por leer</numerusform>
        </translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Miniatura de %1</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Seleccione primero las fotos que desea colocar.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Colocar en posición</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posición para la foto, p. ej. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>¿Eliminar los datos GPS (posición y marca de tiempo GPS) de 1 foto? Si sus datos se guardan en un sidecar, se eliminan de allí.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Fotos leídas</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start with s&amp;elected photos only</source>
        <translation>Iniciar solo con las fotos &amp;seleccionadas</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>C&amp;olocar en posición...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>&amp;Eliminar datos GPS...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>&amp;Borrar colocaciones</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Posición para %n foto, p. ej. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Posición para las %n fotos, p. ej. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>¿Eliminar los datos GPS (posición y marca de tiempo GPS) de %n foto? Si sus datos se guardan en un sidecar, se eliminan de allí.</numerusform>
            <numerusform>¿Eliminar los datos GPS (posición y marca de tiempo GPS) de %n fotos? Si los datos de una foto se guardan en un sidecar, se eliminan de allí.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geoetiquetar archivos RAW</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Si ya existen archivos sidecar, se usarán independientemente de esta opción. Si no, los metadatos se incrustarán directamente en los archivos RAW.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>&amp;Guardar datos GPS solo en archivos sidecar XMP</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Configuración de zona horaria</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Cualquier parte del nombre: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Use &amp;local time</source>
        <translation>Usar hora &amp;local</translation>
    </message>
    <message>
        <source>Use &amp;local time (%1)</source>
        <translation>Usar hora &amp;local (%1)</translation>
    </message>
    <message>
        <source>&amp;Set time zone</source>
        <translation>&amp;Establecer zona horaria</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Horario de verano</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Zona por &amp;nombre, con su propio horario de verano</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>&amp;Donde se tomó cada foto</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Buscar en los nombres de zona</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Nombres de zona</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Solo una coma puede separar la latitud de la longitud.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Hay más de dos letras de hemisferio.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Hay un signo después de la longitud.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Un hemisferio aparece dos veces.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Hay más números de los que caben en una latitud y una longitud (los decimales llevan punto, no coma).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Hay más números que grados, minutos y segundos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>&quot;%1&quot; no sigue a ningún número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>&quot;%1&quot; está donde van los %2.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong in a position.</source>
        <translation>&quot;%1&quot; no forma parte de una posición.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Escriba una latitud y una longitud, p. ej. 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Falta una longitud después de la latitud.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Los minutos y los segundos deben ser menores que 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Solo el último de grados, minutos y segundos puede tener decimales.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>Las dos mitades indican el mismo eje: una necesita N o S, la otra E o W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>La latitud debe estar entre -90 y 90.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>La longitud debe estar entre -180 y 180.</translation>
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
        <translation>Las horas del track pasan a horas de la cámara según la zona horaria de este equipo.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Las horas del track pasan a horas de la cámara según el desfase fijo de la zona: un texto de zona tal como se muestra o cualquier texto que empiece por &quot;(UTC+hh:mm)&quot; o &quot;(UTC-hh:mm)&quot;.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Con --zone: una hora más (horario de verano).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Las horas del track pasan a horas de la cámara según las reglas propias de una zona, horario de verano incluido: un nombre de la base de datos tz (Europe/Berlin), o auto para la zona del lugar donde se registró cada punto de track.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>Guardar los datos GPS de los archivos RAW y HEIF en sidecars XMP.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>Escribir los datos GPS en los propios archivos RAW y HEIF.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Se suma a la fecha de captura de cada foto antes de asignarla: una cámara que adelanta 2 min 10 s necesita -2:10. Con CAMERA: (su modelo, o modelo y &quot;#número de serie&quot;) solo para las fotos de esa cámara; repítalo para cada cámara.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Establece la corrección a partir de la foto de un reloj (la pantalla del GPS o del teléfono): TIME es la hora que muestra el reloj, HH:MM:SS del día de la foto o YYYY:MM:DD HH:MM:SS. Con CAMERA: solo para las fotos de esa cámara. Si se indica más de una vez para una cámara, la corrección varía linealmente en el tiempo entre las fotos de reloj (un reloj con deriva); antes de la primera y después de la última rige la de la más cercana. Excluye --offset para la misma cámara.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Colocar cada foto entre los dos puntos de track que rodean su fecha, en proporción al tiempo, en lugar de en el anterior.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Colocar cada foto en el punto de track anterior.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Omitir una foto tomada a más de este tiempo del punto de track más cercano de su segmento; 0 no fija ningún límite.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Descartar los puntos de un historial de ubicaciones del teléfono (.json) cuya precisión indicada sea peor que este valor; 0 los conserva todos. Por defecto, como en la configuración de la ventana; al principio, 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Asignar una foto que registra su desfase UTC (OffsetTimeOriginal, si no OffsetTime, si no la zona de su fecha de captura) según ese desfase en lugar de la configuración de zona horaria.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Asignar todas las fotos según la configuración de zona horaria, como por defecto.</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Escribir también la marca de tiempo GPS: el momento asignado en UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Escribir solo la posición, como por defecto.</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Escribir también la ciudad, la región, el país y el código de país del lugar más cercano (sin conexión, del paquete libtimezonemap-data). Los nombres de lugar que ya tenga una foto se conservan salvo que --overwrite diga yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>No escribir nombres de lugar, como por defecto.</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Geoetiquetar también las fotos de todas las subcarpetas de FOLDER, carpeta por carpeta; las carpetas ocultas se omiten y una subcarpeta que no se puede leer se indica y se omite.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Solo las fotos que están directamente en FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Geoetiquetar también los vídeos (MP4, MOV, M4V, 3GP y los demás tipos basados en QuickTime): la posición va a las coordenadas GPS QuickTime del vídeo, o a su sidecar con --force-sidecar. Sus fechas se toman como UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Omitir los vídeos, como por defecto.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Tomar las fechas de los vídeos como hora local de la cámara, para cámaras que guardan ahí la hora local en lugar de UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Tomar las fechas de los vídeos como UTC, como por defecto.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Escribir también la dirección y la velocidad de desplazamiento (GPSTrack, GPSSpeed en km/h): el rumbo y la velocidad propios del track donde los registró; si no, los calculados entre los puntos que rodean la foto.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>No escribir dirección ni velocidad de desplazamiento, como por defecto.</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Escribir también la dirección de desplazamiento como dirección de la cámara (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>No escribir la dirección de la cámara, como por defecto.</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Escribir también la calidad del posicionamiento donde el track la tenga: GPSDOP a partir de hdop (si no, pdop), GPSSatellites a partir de sat, GPSMeasureMode a partir de fix (2d o 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>No escribir la calidad del posicionamiento, como por defecto.</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Descartar antes de la asignación los puntos de track con HDOP superior a N; se conservan los puntos que no lo registran. 0 no fija ningún límite.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Descartar antes de la asignación los puntos de track vistos por menos de N satélites; se conservan los puntos que no lo registran. 0 no fija ningún límite.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Usar también como puntos de track las fotos de FOLDER que ya tienen datos GPS propios, en su marca de tiempo GPS (si no, en su fecha de captura). Sus propios datos GPS se conservan salvo que --overwrite diga yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>No usar fotos como puntos de track, como por defecto.</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Como --photos-as-track, pero con las fotos de DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Sobrescribir los datos GPS existentes: ask, yes o no. Por defecto: ask si la entrada estándar es un terminal; si no, no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Modificar archivos protegidos contra escritura: ask, yes o no. Por defecto: ask si la entrada estándar es un terminal; si no, no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Leer y decidir todo, no escribir nada e informar de lo que se escribiría.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Guardar también las fotos colocadas en el track (las escritas o, con --dry-run, las que se escribirían) como waypoints GPX: nombre de archivo, hora en UTC y posición.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>Procesos de ExifTool que leen y escriben fotos en paralelo; más de 4 cuentan como 4. Por defecto: uno por núcleo de procesador, como máximo 4. Las preguntas, el progreso y las líneas salen en el orden de los archivos, sea cual sea el número.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Si otra ejecución está escribiendo en FOLDER, esperar a que termine en lugar de salir con el código 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Eliminar la posición y la marca de tiempo GPS de las fotos (del sidecar cuando una escritura iría allí) en lugar de geoetiquetarlas; no admite TRACK. Sobre los archivos protegidos contra escritura se pregunta como al escribir; las fotos sin datos GPS se omiten (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>No mostrar nada salvo errores y preguntas.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>En lugar de geoetiquetar: restaurar las fotos de una ejecución que escribió al estado anterior a ella y eliminar los sidecars que creó. RUN es un número o nombre de --list-runs, o un archivo de registro; si no se indica, la última ejecución. Las fotos modificadas desde la ejecución no se tocan.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>En lugar de geoetiquetar: listar las ejecuciones de escritura que se pueden deshacer, la más reciente primero: número, nombre, inicio, fotos, si está deshecha, carpeta.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Mostrar las versiones del programa y de ExifTool.</translation>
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
        <translation>Geoetiqueta las fotos de FOLDER a partir del track GPS de TRACK, con la
configuración de la ventana de Wayfixer. En lugar de una carpeta, o además
de ella, se pueden indicar fotos por su nombre: se toman en el orden dado,
y las fotos de cada FOLDER por orden de nombre; un archivo de un formato
que el examen de carpetas no incluye se indica y se omite. Con
--remove-gps, elimina en su lugar los datos GPS de las fotos. Varios
archivos TRACK se toman como un solo track, con los segmentos de cada
archivo separados. Un track en otro formato (FIT, TCX, KML, NMEA, IGC,
GeoJSON y más, según la extensión) se convierte con gpsbabel.

Muestra una línea separada por tabuladores por foto: su ruta, el resultado
(written, would-write, failed, skipped, kept, held, not-reached, removed
o would-remove); para los tres primeros y los dos últimos, la latitud,
la longitud, la altitud (vacía en una eliminación) y el destino (photo o
la ruta del sidecar); para skipped, el motivo (no-date, outside-track,
gap, missing, bad-name, link o no-gps); al final, el texto final. Código
de salida: 0 tras una ejecución, 1 si el track no tiene puntos, no se
puede leer un archivo TRACK o no se encuentra ninguna foto compatible, 2
por uso incorrecto, 3 si ExifTool no se puede iniciar o deja de
responder, 4 si no se puede escribir el archivo de --export-gpx, 5 si la
ejecución terminó pero una foto falló o se omitió un archivo indicado
(las fotos omitidas no cuentan), 6 si otra ejecución está escribiendo en
una carpeta FOLDER o en la carpeta de una foto PHOTO (véase --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>Los archivos de track GPS, uno o varios.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>Las carpetas de fotos, o fotos por su nombre, en el orden en que se procesarán; una foto indicada por su nombre debe tener un formato compatible.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo y --list-runs se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo admite como máximo una ejecución.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs no admite track ni carpeta.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone y --tz se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst necesita --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone admite un texto de zona tal como se muestra o un texto que empiece por &quot;(UTC+hh:mm)&quot; o &quot;(UTC-hh:mm)&quot;, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz admite un nombre de la base de datos tz como Europe/Berlin, o auto, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar y --no-force-sidecar se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset admite [+|-][[H:]M:]S, p. ej. -2:10, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset sin cámara se indica más de una vez.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset indica la cámara &quot;%1&quot; más de una vez.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync admite PHOTO=TIME, p. ej. IMG_0001.JPG=10:02:15, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset y --sync se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate y --no-interpolate se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap admite un número entero de segundos, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy admite un número entero de metros, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop admite un número de 0 a %1, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats admite un número entero de 0 a %1, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos necesita una carpeta.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos y --no-photos-as-track se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs admite un número entero a partir de 1, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset y --no-photo-offset se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time y --no-gps-time se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places y --no-places se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 y --%2 se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 admite ask, yes o no, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps necesita una carpeta o fotos.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps y --export-gpx se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>Se necesitan un track y una carpeta.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y] sí, [n] no, [N] no a todo, [Y] sí a todo: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: interrumpido.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Pruebe &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: no se puede leer &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: &quot;%2&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: &quot;%2&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Use --wait para esperar a que termine.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 Esperando a que termine.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Geoetiqueta fotos a partir de un track GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>Archivos de track GPS que abrir al inicio.</translation>
    </message>
</context>
</TS>
