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
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>Abrir archivo GPS...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>Seleccionar carpeta de imágenes...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Seleccionar carpeta de imágenes</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>Exportar fotos asignadas...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Guardar las fotos colocadas en el track como waypoints GPX</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>Deshacer última ejecución...</translation>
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
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>Configuración de zona horaria...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Configuración de zona horaria</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>Geoetiquetar archivos RAW...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geoetiquetar archivos RAW</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>Opciones de asignación...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opciones de asignación</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>Fechas de vídeos en hora local</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Para cámaras que guardan en los vídeos la hora local en lugar de UTC</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>Qué hará Iniciar con cada foto</translation>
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
        <translation>Ayuda</translation>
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
        <source>GPS file...</source>
        <translation>Archivo GPS...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>Carpeta de imágenes...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>Incluir vídeos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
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
        <source>Fit track and photos</source>
        <translation>Ajustar track y fotos</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>Arrastre fotos desde la vista previa al mapa para colocarlas.</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>Usar de nuevo la posición del track</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>Colocar aquí las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>Tomada aquí</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Seleccione una foto y elija un punto del track</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opciones de asignación</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>Corrección del reloj de la cámara (h:mm:ss):</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Se suma a la fecha de captura de cada foto: una cámara que adelanta 2 min 10 s necesita -0:02:10.</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>Obtener de una foto...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>Interpolar entre puntos de track</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>Omitir fotos más alejadas del track que</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>Usar el desfase UTC propio de la foto si lo tiene</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>Escribir también la marca de tiempo GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>Escribir también el nombre del lugar (ciudad, región, país)</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>Descartar puntos del historial menos precisos que</translation>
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
        <source>Corrections by camera (empty: the one above):</source>
        <translation>Correcciones por cámara (vacío: la de arriba):</translation>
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
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>Reloj con deriva: cada foto de un reloj añade una corrección</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre dos fotos de un reloj la corrección varía linealmente en el tiempo; antes de la primera y después de la última rige la más cercana.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>Escribir también la dirección y la velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>Escribirla también como dirección de la cámara</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>Escribir también la calidad del posicionamiento (DOP, satélites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>Descartar puntos de track con HDOP superior a</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>Descartar puntos de track con menos satélites que</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>Usar fotos con datos GPS como puntos de track</translation>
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
        <source>%1 (+%2 more)</source>
        <translation>%1 (+%2 más)</translation>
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
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabel no terminó de leer el archivo de track en %1 segundos.</translation>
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
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>No hay imágenes compatibles aquí; %1 en %2 subcarpetas: %3</translation>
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
        <source>%1 in %2 folders</source>
        <translation>%1 en %2 carpetas</translation>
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
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>Se han guardado %1 waypoints en &quot;%2&quot;.</translation>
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
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>Se eliminaron %1 archivos temporales de ExifTool que dejaron ejecuciones anteriores.</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1 sin escribir: %2</translation>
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
        <source>Finished (skipped %1 files).</source>
        <translation>Terminado (%1 archivos omitidos).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>Detenido tras %1 de %2 archivos.</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>Detenido tras %1 de %2 archivos (1 archivo omitido).</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>Detenido tras %1 de %2 archivos (%3 archivos omitidos).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <source>points with fewer than %1 satellites left out</source>
        <translation>puntos con menos de %1 satélites descartados</translation>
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
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>Deshecho: %1 archivos restaurados, %2 sidecars creados por la ejecución eliminados.</translation>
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
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  %3 fotos</translation>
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
        <source>%1 to write</source>
        <translation>%1 para escribir</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>%1 con datos GPS (preguntará)</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>%1 protegidas contra escritura (preguntará)</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>%1 fuera del track</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>%1 fuera del límite de separación</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>%1 sin fecha</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 no encontradas</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>%1 con nombres no utilizables</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>%1 enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>%1 que no se pueden escribir</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>%1 sin leer</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>%1 aún por leer</translation>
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
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>Iniciar solo con las fotos seleccionadas</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>Colocar en posición...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>Eliminar datos GPS...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>Borrar colocaciones</translation>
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
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posición para las %1 fotos, p. ej. 47.1, 11.2 o N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>¿Eliminar los datos GPS (posición y marca de tiempo GPS) de 1 foto? Si sus datos se guardan en un sidecar, se eliminan de allí.</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>¿Eliminar los datos GPS (posición y marca de tiempo GPS) de %1 fotos? Si los datos de una foto se guardan en un sidecar, se eliminan de allí.</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Geoetiquetar archivos RAW</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>Guardar datos GPS solo en archivos sidecar XMP</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Si ya existen archivos sidecar, se usarán independientemente de esta opción. Si no, los metadatos se incrustarán directamente en los archivos RAW.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Configuración de zona horaria</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>Usar hora local</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>Usar hora local (%1)</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>Establecer zona horaria</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>Zona por nombre, con su propio horario de verano</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Cualquier parte del nombre: Berlin, Kolkata, New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>Donde se tomó cada foto</translation>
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
