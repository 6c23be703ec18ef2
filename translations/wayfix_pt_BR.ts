<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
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
        <translation>Com o nosso software Kestra, você pode ver e ajustar as posições GPS em um mapa. Ele também permite corrigir a data e a hora das suas fotos. </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>Abrir arquivo GPS</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>Arquivo GPS Exchange (*.gpx)</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>Selecionar pasta de imagens</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>Salvar as fotos posicionadas no trajeto como waypoints GPX</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>Restaurar as fotos de uma execução ao estado anterior a ela</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>Configurações de fuso horário</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georreferenciar arquivos RAW</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Opções de associação</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>Para câmeras que gravam a hora local nos vídeos em vez de UTC</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>O que Iniciar fará com cada foto</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Site da Quorvel Systems</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>Siga-nos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora inicial:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora final:</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>Pontos do trajeto:</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>Abrir arquivo de trajeto GPS</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>Selecione a pasta de imagens</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>Arquivos de imagem:</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>Selecione a pasta que contém as fotos</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Desfazer última execução</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>Execução a desfazer:</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>Exportar fotos associadas</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open GPS file...</source>
        <translation>Abrir arquivo &amp;GPS...</translation>
    </message>
    <message>
        <source>Select &amp;image folder...</source>
        <translation>Selecionar pasta de &amp;imagens...</translation>
    </message>
    <message>
        <source>&amp;Export matched photos...</source>
        <translation>&amp;Exportar fotos associadas...</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Desfazer última execução...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Time zone settings...</source>
        <translation>Configurações de &amp;fuso horário...</translation>
    </message>
    <message>
        <source>Geotag &amp;RAW files...</source>
        <translation>Georreferenciar arquivos &amp;RAW...</translation>
    </message>
    <message>
        <source>&amp;Matching options...</source>
        <translation>&amp;Opções de associação...</translation>
    </message>
    <message>
        <source>&amp;Videos&apos; dates are local time</source>
        <translation>Datas dos &amp;vídeos em hora local</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Pré-visualização...</translation>
    </message>
    <message>
        <source>M&amp;ap...</source>
        <translation>&amp;Mapa...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Quorvel Systems &amp;Website</source>
        <translation>&amp;Site da Quorvel Systems</translation>
    </message>
    <message>
        <source>&amp;Follow Us</source>
        <translation>Si&amp;ga-nos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Step 1: open the GPS track</source>
        <translation>Passo 1: abrir o trajeto GPS</translation>
    </message>
    <message>
        <source>Step 2: choose the image folder</source>
        <translation>Passo 2: escolher a pasta de imagens</translation>
    </message>
    <message>
        <source>Step 3: start</source>
        <translation>Passo 3: iniciar</translation>
    </message>
    <message>
        <source>&amp;GPS file...</source>
        <translation>Arquivo &amp;GPS...</translation>
    </message>
    <message>
        <source>GPS track file</source>
        <translation>Arquivo de trajeto GPS</translation>
    </message>
    <message>
        <source>Settings in force</source>
        <translation>Configurações em vigor</translation>
    </message>
    <message>
        <source>&amp;Image folder...</source>
        <translation>&amp;Pasta de imagens...</translation>
    </message>
    <message>
        <source>Image folder</source>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>Incluir s&amp;ubpastas</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>File being processed</source>
        <translation>Arquivo em processamento</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>Perguntará</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>Mantida como está</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>Já tem GPS</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>Blocos do mapa indisponíveis: sem conexão</translation>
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
        <translation>Arraste fotos da pré-visualização para o mapa para posicioná-las.</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>Selecione uma foto e escolha um ponto no trajeto</translation>
    </message>
    <message>
        <source>The track and the photos. The arrow keys move the map, + and - zoom.</source>
        <translation>O trajeto e as fotos. As setas movem o mapa; + e - alteram o zoom.</translation>
    </message>
    <message>
        <source>&amp;Fit track and photos</source>
        <translation>&amp;Ajustar ao trajeto e às fotos</translation>
    </message>
    <message>
        <source>&amp;Use the track&apos;s position again</source>
        <translation>&amp;Usar de novo a posição do trajeto</translation>
    </message>
    <message>
        <source>&amp;Place selected photos here</source>
        <translation>&amp;Posicionar aqui as fotos selecionadas</translation>
    </message>
    <message>
        <source>&amp;Taken here</source>
        <translation>&amp;Tirada aqui</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>Opções de associação</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>Somada à data de captura de cada foto: uma câmera adiantada 2 min 10 s precisa de -0:02:10.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>Para históricos de localização do celular (arquivos .json): pontos com precisão declarada pior não são usados.</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correção</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>Entre duas fotos de um relógio, a correção varia linearmente com o tempo; antes da primeira e depois da última, vale a mais próxima.</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>com desvio, %n foto de relógio</numerusform>
            <numerusform>com desvio, %n fotos de relógio</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>Todas as outras câmeras: %1 (substitui a de cima)</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>Foto de um relógio</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>Hora mostrada pelo relógio (HH:MM:SS ou AAAA:MM:DD HH:MM:SS):</translation>
    </message>
    <message>
        <source>Camera clock co&amp;rrection (h:mm:ss):</source>
        <translation>Co&amp;rreção do relógio da câmera (h:mm:ss):</translation>
    </message>
    <message>
        <source>Set from a &amp;photo...</source>
        <translation>Definir por uma &amp;foto...</translation>
    </message>
    <message>
        <source>&amp;Interpolate between track points</source>
        <translation>&amp;Interpolar entre pontos do trajeto</translation>
    </message>
    <message>
        <source>S&amp;kip photos further from the track than</source>
        <translation>I&amp;gnorar fotos mais distantes do trajeto que</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own &amp;UTC offset where it has one</source>
        <translation>Usar o deslocamento &amp;UTC da própria foto, quando houver</translation>
    </message>
    <message>
        <source>Also write the GPS &amp;time stamp (UTC)</source>
        <translation>Gravar também a &amp;hora GPS (UTC)</translation>
    </message>
    <message>
        <source>Also write the place&apos;s &amp;name (city, region, country)</source>
        <translation>Gravar também o &amp;nome do lugar (cidade, região, país)</translation>
    </message>
    <message>
        <source>Leave out history points less &amp;accurate than</source>
        <translation>Descartar pontos do histórico com pre&amp;cisão pior que</translation>
    </message>
    <message>
        <source>Corrections &amp;by camera (empty: the one above):</source>
        <translation>Correções &amp;por câmera (vazio: a de cima):</translation>
    </message>
    <message>
        <source>&amp;Drifting clock: each photo of a clock adds a correction</source>
        <translation>Relógio com &amp;desvio: cada foto de um relógio acrescenta uma correção</translation>
    </message>
    <message>
        <source>Also write the direction and &amp;speed of travel</source>
        <translation>Gravar também a direção e a &amp;velocidade do deslocamento</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera &amp;faced</source>
        <translation>Gravar também como a direção para onde a câmera &amp;apontava</translation>
    </message>
    <message>
        <source>Also write the fix &amp;quality (DOP, satellites, 2D/3D)</source>
        <translation>Gravar também a &amp;qualidade da fixação (DOP, satélites, 2D/3D)</translation>
    </message>
    <message>
        <source>Leave out track points with &amp;HDOP above</source>
        <translation>Descartar pontos do trajeto com HD&amp;OP acima de</translation>
    </message>
    <message>
        <source>Leave out track points with fe&amp;wer satellites than</source>
        <translation>Descartar pontos do trajeto com &amp;menos satélites que</translation>
    </message>
    <message>
        <source>Use photos that have &amp;GPS data as track points</source>
        <translation>Usar fotos com dados GPS como pon&amp;tos do trajeto</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Não foi possível ler o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>O arquivo %1 não é um arquivo de trajeto: não contém nenhum documento GPX (pode ser, por exemplo, um arquivo de texto ou uma imagem).</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>O arquivo %1 não contém nenhum ponto de trajeto.</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>Os pontos de trajeto do arquivo %1 não têm horário, então nenhuma foto pode ser associada a eles.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>O arquivo %1 contém apenas waypoints e nenhum trajeto, então não pode posicionar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>O arquivo %1 contém apenas waypoints ou rotas e nenhum trajeto. Os pontos das rotas não têm horário, então ele não pode posicionar fotos.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>O arquivo %1 não contém trajeto, apenas rotas cujos pontos têm horário; elas não são usadas como trajeto.</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>O arquivo %1 não contém trajeto, apenas rotas cujos pontos têm horário. Usar os pontos das rotas como trajeto?</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>O trajeto carregado antes, %1, continua carregado.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>O arquivo está danificado (primeiro erro na linha %1), então alguns pontos do trajeto podem estar faltando. Pontos de trajeto lidos: %2.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>O arquivo %1 está danificado (primeiro erro na linha %2), então alguns pontos do trajeto podem estar faltando. Pontos de trajeto lidos dele: %3.</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>O arquivo está danificado (primeiro erro na linha %1, byte %2), então os pontos de trajeto após esse erro estão faltando. Pontos de trajeto lidos: %3.</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>O arquivo %1 está danificado (primeiro erro na linha %2, byte %3), então os pontos de trajeto após esse erro estão faltando. Pontos de trajeto lidos dele: %4.</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este arquivo JSON não é um histórico de localização do celular. Esperado: o Records.json do Google (uma lista &quot;locations&quot;), um mês do Semantic Location History (&quot;timelineObjects&quot;) ou o Timeline.json do celular (&quot;semanticSegments&quot; ou &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>Este arquivo não é um JSON válido (primeiro erro na linha %1, byte %2). Esperado um histórico de localização do celular: o Records.json do Google (uma lista &quot;locations&quot;), um mês do Semantic Location History (&quot;timelineObjects&quot;) ou o Timeline.json do celular (&quot;semanticSegments&quot; ou &quot;rawSignals&quot;).</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>Não foi possível ler estes arquivos, então o trajeto foi formado pelos demais:
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Outra execução do Wayfixer (processo %2) está georreferenciando as fotos em &quot;%1&quot;. Duas execuções ao mesmo tempo podem sobrescrever as posições uma da outra.</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>Outra execução do Wayfixer está georreferenciando as fotos em &quot;%1&quot;. Duas execuções ao mesmo tempo podem sobrescrever as posições uma da outra.</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>Inicie novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>Para ler arquivos %1 é preciso o programa gpsbabel, que não foi encontrado.

Instale o pacote &quot;gpsbabel&quot; e abra o arquivo novamente. Arquivos GPX são lidos sem ele.</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>O gpsbabel não conseguiu ler o arquivo de trajeto:
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>ele não informou o motivo (código de saída %1)</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>Todos os arquivos de trajeto (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>A pasta não contém nenhum arquivo de imagem compatível!</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>Nenhuma imagem compatível aqui; %1 em 1 subpasta: %2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>marque Incluir subpastas.</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>use --recursive.</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>Não é possível ler a subpasta &quot;%1&quot;: as fotos dela são ignoradas.</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1 waypoint salvo em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>A página de ajuda %1 não foi encontrada: ela deve estar junto ao programa ou na pasta de dados instalada dele.</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>O arquivo %s está protegido contra gravação. Tem certeza de que deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>Sobrescrever os dados GPS existentes em %s?</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>A foto tem %1; o trajeto a coloca em %2, a %3 de distância.</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>A foto tem %1; você a posicionou em %2, a %3 de distância.</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>Sobrescrever os nomes de lugares em %s?</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>Não foi possível iniciar o ExifTool, então nenhuma foto pode ser lida nem georreferenciada.

Instale o programa &quot;exiftool&quot; (pacote Debian libimage-exiftool-perl) e inicie o Wayfixer novamente.</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>O ExifTool parou de responder: três fotos seguidas ficaram sem resposta, mesmo de um ExifTool recém-iniciado, então a execução foi encerrada. Fotos não alcançadas: %1.</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifTool não encontrado</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>O ExifTool deixou o arquivo inalterado: não é possível armazenar dados GPS neste formato</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>Gravar (posicionada manualmente)</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>Remover dados GPS</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>Remover dados GPS de %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>não é um arquivo comum, então não é uma foto</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>formato de foto não compatível, por isso ignorado (compatíveis: %1)</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>O ExifTool não conseguiu gravar o arquivo</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>algo que não é um arquivo (uma pasta ou um link, por exemplo) tem o nome do sidecar XMP da foto</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>o arquivo é um link simbólico, que não é seguido na gravação: ele pode levar para fora da pasta</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>algo já tem o nome do arquivo temporário do ExifTool &quot;%1&quot;, então o arquivo não foi gravado</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>removido &quot;%1&quot;, um arquivo temporário deixado por uma execução anterior</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>O ExifTool não respondeu a tempo</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>O ExifTool foi encerrado antes de responder (foi finalizado ou travou)</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>não foi possível colocar a cópia gravada no lugar do arquivo</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>não foi possível gravar o registro para desfazer (%1), então o arquivo não foi alterado</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>o ExifTool não forneceu os valores das tags a preservar</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>o registro não indica uma tag simples (&quot;%1&quot;), então nada foi gravado</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>o nome do arquivo não é UTF-8 válido, então não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>o nome do arquivo contém uma quebra de linha junto com &quot;$&quot; ou &quot;@&quot;, então não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>Removido um arquivo temporário do ExifTool deixado por uma execução anterior.</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>A hora mostrada deve estar no formato HH:MM:SS ou AAAA:MM:DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>&quot;%1&quot; não tem uma data de captura legível.</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>A hora mostrada está a mais de 9999 horas da data de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>Iniciar georreferenciamento automático</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>Concluído (1 arquivo ignorado).</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>Posicionada em um ponto do trajeto a %1 de diferença; o ponto mais próximo está a %2.</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>Tirada em uma pausa entre dois segmentos do trajeto, a %1 do ponto mais próximo.</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>A foto registra UTC%1, mas a configuração de fuso horário atribui UTC%2.</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>O trajeto (%1 a %2) e as fotos (%3 a %4) não se sobrepõem no tempo: verifique o fuso horário e o relógio da câmera.</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>Hora local (%1)</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>Fuso horário %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>Fuso horário %1, com regras próprias</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>Fuso horário do local onde cada foto foi tirada</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>Fuso horário %1, horário de verão (+1 h)</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>correção do relógio %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>correção do relógio a partir de %1</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>correções de relógio próprias para %1</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>correção do relógio variando entre fotos de relógio</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>interpolado</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>limite de intervalo %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>deslocamentos UTC das próprias fotos</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>hora GPS gravada</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>nomes de lugares gravados</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>direção e velocidade gravadas</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>direção da câmera gravada</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>qualidade da fixação gravada</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>pontos com HDOP acima de %1 descartados</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>fotos com dados GPS como pontos do trajeto</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>Não foi possível ler a tabela de lugares %1 (%2). Instale o pacote &quot;libtimezonemap-data&quot; para encontrar lugares e fusos pela posição.</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>não contém lugares</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>Para que &quot;%1&quot; seja posicionada aqui, onde o trajeto passa em %3, o relógio da câmera precisa de uma correção de %2.

Usar %2 como correção do relógio?</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>Para que &quot;%1&quot; seja posicionada aqui, onde o trajeto passa em %3, o relógio da câmera precisa de uma correção de %2.

Usar %2 como correção do relógio para %4?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>&quot;%1&quot; não tem uma data de captura legível, então nenhuma correção do relógio pode posicioná-la.</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>O trajeto passa aqui a mais de 9999 horas da data de captura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>&quot;%1&quot; ainda não foi lida. Tente novamente quando a pré-visualização a tiver lido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>&quot;%1&quot; não é um registro de execução do Wayfixer (ou é de uma versão mais nova), então nada foi desfeito.</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>Esta execução já foi desfeita, então nada foi feito.</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Não há nenhuma execução a desfazer.</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>Não existe a execução &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>O registro termina em uma linha danificada (a execução foi interrompida); as gravações anteriores a ela foram desfeitas.</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1: alterado desde a execução, mantido como está</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1: não existe mais, ignorado</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1: não foi possível restaurar: %2</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>(desfeita)</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>Restaurar as fotos desta execução ao estado anterior a ela?

%1

As fotos alteradas desde a execução são mantidas como estão.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (+%n more)</source>
        <translation>
            <numerusform>%1 (+%n outro)</numerusform>
            <numerusform>%1 (+%n outros)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>gpsbabel did not finish reading the track file within %n seconds.</source>
        <translation>
            <numerusform>O gpsbabel não terminou de ler o arquivo de trajeto em %n segundo.</numerusform>
            <numerusform>O gpsbabel não terminou de ler o arquivo de trajeto em %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No supported images here; %1 in %n subfolders: %2</source>
        <translation>
            <numerusform>Nenhuma imagem compatível aqui; %1 em %n subpasta: %2</numerusform>
            <numerusform>Nenhuma imagem compatível aqui; %1 em %n subpastas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n folders</source>
        <translation>
            <numerusform>%1 em %n pasta</numerusform>
            <numerusform>%1 em %n pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n waypoints in &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n waypoint salvo em &quot;%1&quot;.</numerusform>
            <numerusform>%n waypoints salvos em &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>
            <numerusform>Removido %n arquivo temporário do ExifTool deixado por execuções anteriores.</numerusform>
            <numerusform>Removidos %n arquivos temporários do ExifTool deixados por execuções anteriores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not written: %1</source>
        <translation>
            <numerusform>%n não gravada: %1</numerusform>
            <numerusform>%n não gravadas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished (skipped %n files).</source>
        <translation>
            <numerusform>Concluído (%n arquivo ignorado).</numerusform>
            <numerusform>Concluído (%n arquivos ignorados).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files.</source>
        <translation>
            <numerusform>Interrompido após %1 de %n arquivo.</numerusform>
            <numerusform>Interrompido após %1 de %n arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped 1 file).</source>
        <translation>
            <numerusform>Interrompido após %1 de %n arquivo (1 arquivo ignorado).</numerusform>
            <numerusform>Interrompido após %1 de %n arquivos (1 arquivo ignorado).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %1 of %n files (skipped %2 files).</source>
        <translation>
            <numerusform>Interrompido após %1 de %n arquivo (%2 arquivos ignorados).</numerusform>
            <numerusform>Interrompido após %1 de %n arquivos (%2 arquivos ignorados).</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>points with fewer than %n satellites left out</source>
        <translation>
            <numerusform>pontos com menos de %n satélite descartados</numerusform>
            <numerusform>pontos com menos de %n satélites descartados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n files set back, %1 sidecars the run made removed.</source>
        <translation>
            <numerusform>Desfeito: %n arquivo restaurado, %1 sidecars criados pela execução removidos.</numerusform>
            <numerusform>Desfeito: %n arquivos restaurados, %1 sidecars criados pela execução removidos.</numerusform>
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
        <translation>Gravar na foto</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>Gravar em %1</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>Perguntará: tem nomes de lugares</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>Perguntará: tem dados GPS</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>Perguntará: protegida contra gravação</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>Não é possível gravar: o nome do sidecar já está em uso</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>Não lida: o ExifTool não respondeu</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>Ainda não lida</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>Ignorar: sem data de captura</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>Ignorar: além do limite de intervalo</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>Ignorar: o arquivo não existe</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>Ignorar: o nome não pode ser passado ao ExifTool</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>Ignorar: link simbólico, não seguido</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>Ignorar: sem dados GPS</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>Ignorar: fora do trajeto</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1 (a %2 de distância)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>Hora do trajeto</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>Dados GPS atuais</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>Ao iniciar</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>Verificação de hora</translation>
    </message>
    <message numerus="yes">
        <source>%n to write</source>
        <translation>
            <numerusform>%n a gravar</numerusform>
            <numerusform>%n a gravar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with GPS data (will ask)</source>
        <translation>
            <numerusform>%n com dados GPS (perguntará)</numerusform>
            <numerusform>%n com dados GPS (perguntará)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n write-protected (will ask)</source>
        <translation>
            <numerusform>%n protegida contra gravação (perguntará)</numerusform>
            <numerusform>%n protegidas contra gravação (perguntará)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outside the track</source>
        <translation>
            <numerusform>%n fora do trajeto</numerusform>
            <numerusform>%n fora do trajeto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the gap limit</source>
        <translation>
            <numerusform>%n além do limite de intervalo</numerusform>
            <numerusform>%n além do limite de intervalo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a date</source>
        <translation>
            <numerusform>%n sem data</numerusform>
            <numerusform>%n sem data</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing</source>
        <translation>
            <numerusform>%n inexistente</numerusform>
            <numerusform>%n inexistentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with unusable names</source>
        <translation>
            <numerusform>%n com nome inutilizável</numerusform>
            <numerusform>%n com nomes inutilizáveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic links</source>
        <translation>
            <numerusform>%n link simbólico</numerusform>
            <numerusform>%n links simbólicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be written</source>
        <translation>
            <numerusform>%n que não pode ser gravada</numerusform>
            <numerusform>%n que não podem ser gravadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not read</source>
        <translation>
            <numerusform>%n não lida</numerusform>
            <numerusform>%n não lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n still to read</source>
        <translation>
            <numerusform>%n ainda a ler</numerusform>
            <numerusform>%n ainda a ler</numerusform>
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
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>Selecione primeiro as fotos a posicionar.</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>Posicionar em coordenadas</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>Posição da foto, por exemplo 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos;:</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>Remover os dados GPS (posição e hora GPS) de 1 foto? Se os dados da foto estiverem em um sidecar, eles serão removidos de lá.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Photos read</source>
        <translation>Fotos lidas</translation>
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
        <translation>Iniciar só com as fotos s&amp;elecionadas</translation>
    </message>
    <message>
        <source>&amp;Place at position...</source>
        <translation>&amp;Posicionar em coordenadas...</translation>
    </message>
    <message>
        <source>&amp;Remove GPS data...</source>
        <translation>&amp;Remover dados GPS...</translation>
    </message>
    <message>
        <source>C&amp;lear placements</source>
        <translation>&amp;Limpar posicionamentos</translation>
    </message>
    <message numerus="yes">
        <source>Position for the %n photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>
            <numerusform>Posição de %n foto, por exemplo 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
            <numerusform>Posição das %n fotos, por exemplo 47.1, 11.2 ou N 47° 6.000&apos; E 11° 12.000&apos;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the GPS data (position and GPS time stamp) of %n photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>
            <numerusform>Remover os dados GPS (posição e hora GPS) de %n foto? Se os dados estiverem em um sidecar, serão removidos de lá.</numerusform>
            <numerusform>Remover os dados GPS (posição e hora GPS) de %n fotos? Nas fotos cujos dados estão em um sidecar, eles serão removidos de lá.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>Georreferenciar arquivos RAW</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>Se já existirem arquivos sidecar, eles serão usados independentemente desta configuração. Caso contrário, os metadados serão incorporados diretamente nos arquivos RAW.</translation>
    </message>
    <message>
        <source>&amp;Save GPS data in XMP sidecar files only</source>
        <translation>&amp;Salvar dados GPS somente em arquivos sidecar XMP</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>Configurações de fuso horário</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>Qualquer parte do nome: Berlin, Kolkata, New York</translation>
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
        <translation>&amp;Definir fuso horário</translation>
    </message>
    <message>
        <source>&amp;Daylight savings time</source>
        <translation>&amp;Horário de verão</translation>
    </message>
    <message>
        <source>Zone by &amp;name, with its own summer time</source>
        <translation>Fuso por &amp;nome, com horário de verão próprio</translation>
    </message>
    <message>
        <source>&amp;Where each photo was taken</source>
        <translation>Onde cada foto foi &amp;tirada</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Search the zone names</source>
        <translation>Pesquisar nos nomes de fusos</translation>
    </message>
    <message>
        <source>Zone names</source>
        <translation>Nomes de fusos</translation>
    </message>
</context>
<context>
    <name>TypedPosition</name>
    <message>
        <source>Only one comma may part the latitude from the longitude.</source>
        <translation>Só uma vírgula pode separar a latitude da longitude.</translation>
    </message>
    <message>
        <source>There are more than two hemisphere letters.</source>
        <translation>Há mais de duas letras de hemisfério.</translation>
    </message>
    <message>
        <source>A sign stands after the longitude.</source>
        <translation>Há um sinal depois da longitude.</translation>
    </message>
    <message>
        <source>A hemisphere is given twice.</source>
        <translation>Um hemisfério foi informado duas vezes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number.</source>
        <translation>&quot;%1&quot; não é um número.</translation>
    </message>
    <message>
        <source>There are more numbers than a latitude and a longitude hold (decimals take a point, not a comma).</source>
        <translation>Há mais números do que cabem em uma latitude e uma longitude (use ponto, não vírgula, nas casas decimais).</translation>
    </message>
    <message>
        <source>There are more numbers than degrees, minutes and seconds.</source>
        <translation>Há mais números do que graus, minutos e segundos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; follows no number.</source>
        <translation>&quot;%1&quot; não vem depois de um número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stands where %2 belong.</source>
        <translation>&quot;%1&quot; está onde deveriam estar %2.</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>graus</translation>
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
        <translation>&quot;%1&quot; não faz parte de uma posição.</translation>
    </message>
    <message>
        <source>Type a latitude and a longitude, such as 47.1, 11.2.</source>
        <translation>Digite uma latitude e uma longitude, por exemplo 47.1, 11.2.</translation>
    </message>
    <message>
        <source>A longitude is needed after the latitude.</source>
        <translation>Falta a longitude depois da latitude.</translation>
    </message>
    <message>
        <source>Minutes and seconds must be below 60.</source>
        <translation>Minutos e segundos devem ser menores que 60.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a fraction.</source>
        <translation>Somente o último valor entre graus, minutos e segundos pode ter fração.</translation>
    </message>
    <message>
        <source>Both halves name the same axis: one needs N or S, the other E or W.</source>
        <translation>As duas partes indicam o mesmo eixo: uma precisa de N ou S, a outra de E ou W.</translation>
    </message>
    <message>
        <source>The latitude must lie between -90 and 90.</source>
        <translation>A latitude deve estar entre -90 e 90.</translation>
    </message>
    <message>
        <source>The longitude must lie between -180 and 180.</source>
        <translation>A longitude deve estar entre -180 e 180.</translation>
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
        <translation>Os horários do trajeto passam a horários da câmera pelo fuso deste computador.</translation>
    </message>
    <message>
        <source>Track times become camera times by the zone&apos;s fixed offset: a zone display text or any text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;.</source>
        <translation>Os horários do trajeto passam a horários da câmera pelo deslocamento fixo do fuso: um fuso como exibido na janela ou qualquer texto que comece com &quot;(UTC+hh:mm)&quot; ou &quot;(UTC-hh:mm)&quot;.</translation>
    </message>
    <message>
        <source>With --zone: one hour more (daylight saving time).</source>
        <translation>Com --zone: uma hora a mais (horário de verão).</translation>
    </message>
    <message>
        <source>Track times become camera times by a zone&apos;s own rules, summer time included: a tz database name (Europe/Berlin), or auto for the zone of the place each track point was recorded.</source>
        <extracomment>auto is a value the option takes: keep it.</extracomment>
        <translation>Os horários do trajeto passam a horários da câmera pelas regras do próprio fuso, com horário de verão: um nome do banco de dados tz (Europe/Berlin), ou auto para o fuso do lugar onde cada ponto do trajeto foi registrado.</translation>
    </message>
    <message>
        <source>Keep the GPS data of RAW and HEIF files in XMP sidecars.</source>
        <translation>Manter os dados GPS de arquivos RAW e HEIF em sidecars XMP.</translation>
    </message>
    <message>
        <source>Write the GPS data into RAW and HEIF files themselves.</source>
        <translation>Gravar os dados GPS nos próprios arquivos RAW e HEIF.</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken before it is matched: a camera running 2 min 10 s fast takes -2:10. With CAMERA: (its model, or model and &quot;#serial&quot;) only for that camera&apos;s photos; repeat for each camera.</source>
        <translation>Somado à data de captura de cada foto antes da associação: uma câmera adiantada 2 min 10 s leva -2:10. Com CAMERA: (o modelo, ou modelo e &quot;#número de série&quot;) só para as fotos dessa câmera; repita para cada câmera.</translation>
    </message>
    <message>
        <source>Sets the correction from a photo of a clock (the GPS unit&apos;s or phone&apos;s screen): TIME is what the clock shows, HH:MM:SS on the photo&apos;s day or YYYY:MM:DD HH:MM:SS. With CAMERA: only for that camera&apos;s photos. Given more than once for a camera, the correction changes linearly in time between the clock photos (a drifting clock); before the first and after the last the nearest one&apos;s holds. Excludes --offset for the same camera.</source>
        <translation>Define a correção por uma foto de um relógio (a tela do GPS ou do celular): TIME é o que o relógio mostra, HH:MM:SS no dia da foto ou YYYY:MM:DD HH:MM:SS. Com CAMERA: só para as fotos dessa câmera. Se informada mais de uma vez para uma câmera, a correção varia linearmente no tempo entre as fotos do relógio (relógio com desvio); antes da primeira e depois da última vale a mais próxima. Exclui --offset para a mesma câmera.</translation>
    </message>
    <message>
        <source>Place each photo between the two track points around its date, in proportion to the time, instead of at the earlier one.</source>
        <translation>Posicionar cada foto entre os dois pontos do trajeto em torno da sua data, proporcionalmente ao tempo, em vez de no ponto anterior.</translation>
    </message>
    <message>
        <source>Place each photo at the earlier track point.</source>
        <translation>Posicionar cada foto no ponto anterior do trajeto.</translation>
    </message>
    <message>
        <source>Skip a photo taken further than this from the nearest track point of its segment; 0 sets no limit.</source>
        <translation>Ignorar uma foto tirada mais longe que isso do ponto mais próximo do seu segmento do trajeto; 0 não define limite.</translation>
    </message>
    <message>
        <source>Leave out the points of a phone&apos;s location history (.json) whose stated accuracy is worse than this; 0 keeps them all. By default as in the window&apos;s settings, at first 200.</source>
        <translation>Descartar os pontos de um histórico de localização do celular (.json) cuja precisão declarada seja pior que isso; 0 mantém todos. Por padrão, como nas configurações da janela, inicialmente 200.</translation>
    </message>
    <message>
        <source>Match a photo that records its UTC offset (OffsetTimeOriginal, else OffsetTime, else the zone of its date taken) by that offset instead of the zone setting.</source>
        <translation>Associar uma foto que registra seu deslocamento UTC (OffsetTimeOriginal, senão OffsetTime, senão o fuso da sua data de captura) por esse deslocamento em vez da configuração de fuso.</translation>
    </message>
    <message>
        <source>Match every photo by the zone setting, as by default.</source>
        <translation>Associar todas as fotos pela configuração de fuso, como por padrão.</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp: the matched moment in UTC.</source>
        <translation>Gravar também a hora GPS: o momento associado em UTC.</translation>
    </message>
    <message>
        <source>Write the position only, as by default.</source>
        <translation>Gravar somente a posição, como por padrão.</translation>
    </message>
    <message>
        <source>Also write the nearest place&apos;s city, region, country and country code (offline, from the package libtimezonemap-data). Place names a photo has are kept unless --overwrite says yes.</source>
        <translation>Gravar também a cidade, a região, o país e o código do país do lugar mais próximo (offline, do pacote libtimezonemap-data). Os nomes de lugares que uma foto já tem são mantidos, a menos que --overwrite diga yes.</translation>
    </message>
    <message>
        <source>Write no place names, as by default.</source>
        <translation>Não gravar nomes de lugares, como por padrão.</translation>
    </message>
    <message>
        <source>Also geotag the photos in every subfolder of FOLDER, folder by folder; hidden folders are left out, and a subfolder that cannot be read is named and skipped.</source>
        <translation>Georreferenciar também as fotos de todas as subpastas de FOLDER, pasta por pasta; pastas ocultas são descartadas, e uma subpasta que não pode ser lida é informada e ignorada.</translation>
    </message>
    <message>
        <source>Only the photos directly in FOLDER.</source>
        <translation>Somente as fotos diretamente em FOLDER.</translation>
    </message>
    <message>
        <source>Also geotag the videos (MP4, MOV, M4V, 3GP and the other QuickTime-based kinds): the position goes into the video&apos;s QuickTime GPS coordinates, or its sidecar with --force-sidecar. Their dates are taken as UTC.</source>
        <translation>Georreferenciar também os vídeos (MP4, MOV, M4V, 3GP e os outros tipos baseados em QuickTime): a posição vai para as coordenadas GPS QuickTime do vídeo, ou para o seu sidecar com --force-sidecar. As datas deles são tomadas como UTC.</translation>
    </message>
    <message>
        <source>Leave videos out, as by default.</source>
        <translation>Deixar os vídeos de fora, como por padrão.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as the camera&apos;s local time, for cameras known to store it there rather than UTC.</source>
        <translation>Tomar as datas dos vídeos como hora local da câmera, para câmeras que sabidamente as gravam assim em vez de em UTC.</translation>
    </message>
    <message>
        <source>Take videos&apos; dates as UTC, as by default.</source>
        <translation>Tomar as datas dos vídeos como UTC, como por padrão.</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel (GPSTrack, GPSSpeed in km/h): the track&apos;s own course and speed where it logged them, else those between the points around the photo.</source>
        <translation>Gravar também a direção e a velocidade do deslocamento (GPSTrack, GPSSpeed em km/h): o curso e a velocidade do próprio trajeto, onde registrados, senão os calculados entre os pontos em torno da foto.</translation>
    </message>
    <message>
        <source>Write no direction or speed of travel, as by default.</source>
        <translation>Não gravar direção nem velocidade do deslocamento, como por padrão.</translation>
    </message>
    <message>
        <source>Also write the direction of travel as the direction the camera faced (GPSImgDirection).</source>
        <translation>Gravar também a direção do deslocamento como a direção para onde a câmera apontava (GPSImgDirection).</translation>
    </message>
    <message>
        <source>Write no camera direction, as by default.</source>
        <translation>Não gravar a direção da câmera, como por padrão.</translation>
    </message>
    <message>
        <source>Also write the fix&apos;s quality where the track has it: GPSDOP from hdop (else pdop), GPSSatellites from sat, GPSMeasureMode from fix (2d or 3d).</source>
        <translation>Gravar também a qualidade da fixação onde o trajeto a tiver: GPSDOP a partir de hdop (senão pdop), GPSSatellites a partir de sat, GPSMeasureMode a partir de fix (2d ou 3d).</translation>
    </message>
    <message>
        <source>Write no fix quality, as by default.</source>
        <translation>Não gravar a qualidade da fixação, como por padrão.</translation>
    </message>
    <message>
        <source>Leave out track points with an HDOP above N before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Descartar pontos do trajeto com HDOP acima de N antes da associação; pontos que não o registram são mantidos. 0 não define limite.</translation>
    </message>
    <message>
        <source>Leave out track points seen by fewer than N satellites before matching; points that log none are kept. 0 sets no limit.</source>
        <translation>Descartar pontos do trajeto vistos por menos de N satélites antes da associação; pontos que não o registram são mantidos. 0 não define limite.</translation>
    </message>
    <message>
        <source>Use the photos in FOLDER that have GPS data of their own as track points too, at their GPS time stamp (else their date taken). Their own GPS data is kept unless --overwrite says yes.</source>
        <translation>Usar também como pontos do trajeto as fotos de FOLDER que têm dados GPS próprios, na sua hora GPS (senão na data de captura). Os dados GPS delas são mantidos, a menos que --overwrite diga yes.</translation>
    </message>
    <message>
        <source>Use no photos as track points, as by default.</source>
        <translation>Não usar fotos como pontos do trajeto, como por padrão.</translation>
    </message>
    <message>
        <source>Like --photos-as-track, with the photos of DIR instead.</source>
        <translation>Como --photos-as-track, mas com as fotos de DIR.</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Sobrescrever dados GPS existentes: ask, yes ou no. Padrão: ask quando a entrada padrão é um terminal, senão no.</translation>
    </message>
    <message>
        <source>Change write-protected files: ask, yes or no. Default: ask when standard input is a terminal, else no.</source>
        <extracomment>ask, yes and no are the values the option takes: keep them.</extracomment>
        <translation>Alterar arquivos protegidos contra gravação: ask, yes ou no. Padrão: ask quando a entrada padrão é um terminal, senão no.</translation>
    </message>
    <message>
        <source>Read and decide everything, write nothing, and report what would be written.</source>
        <translation>Ler e decidir tudo, não gravar nada e informar o que seria gravado.</translation>
    </message>
    <message>
        <source>Also save the photos placed on the track (written, or with --dry-run those that would be) as GPX waypoints: file name, time in UTC and position.</source>
        <translation>Salvar também as fotos posicionadas no trajeto (gravadas ou, com --dry-run, as que seriam) como waypoints GPX: nome do arquivo, hora em UTC e posição.</translation>
    </message>
    <message>
        <source>ExifTool processes that read and write photos side by side; more than 4 are taken as 4. Default: one per processor core, at most 4. Questions, progress and lines come in file order whatever the number.</source>
        <translation>Processos do ExifTool que leem e gravam fotos em paralelo; mais de 4 contam como 4. Padrão: um por núcleo do processador, no máximo 4. Perguntas, progresso e linhas vêm na ordem dos arquivos, qualquer que seja o número.</translation>
    </message>
    <message>
        <source>When another run is writing to FOLDER, wait until it has finished rather than end with status 6.</source>
        <translation>Quando outra execução estiver gravando em FOLDER, esperar até que termine em vez de encerrar com status 6.</translation>
    </message>
    <message>
        <source>Remove the position and the GPS time stamp from the photos (from the sidecar where a write would go there) instead of geotagging them; takes no TRACK. Write-protected files are asked about as for writes; photos without GPS data are skipped (no-gps).</source>
        <translation>Remover a posição e a hora GPS das fotos (do sidecar, onde uma gravação iria para lá) em vez de georreferenciá-las; não aceita TRACK. Sobre arquivos protegidos contra gravação pergunta-se como nas gravações; fotos sem dados GPS são ignoradas (no-gps).</translation>
    </message>
    <message>
        <source>Print nothing but errors and questions.</source>
        <translation>Exibir apenas erros e perguntas.</translation>
    </message>
    <message>
        <source>Instead of geotagging: set the photos of a writing run back to what they were before it, and remove the sidecars it made. RUN is a number or name from --list-runs, or a journal file; the last run when none is given. Photos changed since the run are left alone.</source>
        <translation>Em vez de georreferenciar: restaurar as fotos de uma execução com gravação ao estado anterior a ela e remover os sidecars que ela criou. RUN é um número ou nome de --list-runs, ou um arquivo de registro; a última execução quando nenhuma é informada. Fotos alteradas desde a execução não são tocadas.</translation>
    </message>
    <message>
        <source>Instead of geotagging: list the writing runs that can be undone, the newest first: number, name, start, photos, whether undone, folder.</source>
        <translation>Em vez de georreferenciar: listar as execuções com gravação que podem ser desfeitas, da mais recente para a mais antiga: número, nome, início, fotos, se foi desfeita, pasta.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Exibir esta ajuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s and ExifTool&apos;s versions.</source>
        <translation>Exibir as versões do programa e do ExifTool.</translation>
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
        <translation>Georreferencia as fotos em FOLDER a partir do trajeto GPS em TRACK, com
as configurações da janela do Wayfixer. Em vez de uma pasta, ou além dela,
podem ser informadas fotos: elas são tomadas na ordem dada, as fotos de
cada FOLDER em ordem de nome; um arquivo de formato que a leitura da pasta
não lista é informado e descartado. Com --remove-gps, remove os dados GPS
das fotos. Vários arquivos TRACK são tomados como um só
trajeto, com os segmentos de cada arquivo separados. Um trajeto em outro
formato (FIT, TCX, KML, NMEA, IGC, GeoJSON e outros, pela extensão) é
convertido pelo gpsbabel.

Exibe uma linha separada por tabulações por foto: o caminho, o resultado
(written, would-write, failed, skipped, kept, held, not-reached, removed
ou would-remove), para os três primeiros e os dois últimos a latitude, a
longitude, a altitude (vazia numa remoção) e o destino (photo ou o caminho
do sidecar), para skipped o motivo (no-date, outside-track, gap, missing,
bad-name, link ou no-gps); por fim o texto final. Status de saída: 0
após uma execução, 1 quando o trajeto não tem pontos, um arquivo TRACK não
pode ser lido ou nenhuma foto compatível é encontrada, 2 para uso
incorreto, 3 quando o ExifTool não pode ser iniciado ou para de responder,
4 quando o arquivo de --export-gpx não pode ser gravado, 5 quando a
execução terminou mas uma foto falhou ou um arquivo informado foi
descartado (fotos ignoradas não contam), 6 quando outra execução está
gravando em um FOLDER ou na pasta de uma PHOTO (veja --wait).</translation>
    </message>
    <message>
        <source>The GPS track files, one or more.</source>
        <translation>Os arquivos de trajeto GPS, um ou mais.</translation>
    </message>
    <message>
        <source>The folders of photos, or photos by name, in the order to work on them; a named photo must be of a supported format.</source>
        <translation>As pastas de fotos, ou fotos pelo nome, na ordem em que serão processadas; uma foto informada pelo nome deve ser de um formato compatível.</translation>
    </message>
    <message>
        <source>--undo and --list-runs exclude each other.</source>
        <translation>--undo e --list-runs se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--undo takes one run at most.</source>
        <translation>--undo aceita no máximo uma execução.</translation>
    </message>
    <message>
        <source>--list-runs takes no track or folder.</source>
        <translation>--list-runs não aceita trajeto nem pasta.</translation>
    </message>
    <message>
        <source>--local-time, --zone and --tz exclude each other.</source>
        <translation>--local-time, --zone e --tz se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--dst needs --zone.</source>
        <translation>--dst exige --zone.</translation>
    </message>
    <message>
        <source>--zone takes a zone display text or a text that begins with &quot;(UTC+hh:mm)&quot; or &quot;(UTC-hh:mm)&quot;, not &quot;%1&quot;.</source>
        <translation>--zone aceita um fuso como exibido na janela ou um texto que comece com &quot;(UTC+hh:mm)&quot; ou &quot;(UTC-hh:mm)&quot;, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--tz takes a tz database name such as Europe/Berlin, or auto, not &quot;%1&quot;.</source>
        <translation>--tz aceita um nome do banco de dados tz, como Europe/Berlin, ou auto, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--force-sidecar and --no-force-sidecar exclude each other.</source>
        <translation>--force-sidecar e --no-force-sidecar se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--offset takes [+|-][[H:]M:]S, such as -2:10, not &quot;%1&quot;.</source>
        <translation>--offset aceita [+|-][[H:]M:]S, como -2:10, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset without a camera is given more than once.</source>
        <translation>--offset sem câmera foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>--offset names the camera &quot;%1&quot; more than once.</source>
        <translation>--offset indica a câmera &quot;%1&quot; mais de uma vez.</translation>
    </message>
    <message>
        <source>--sync takes PHOTO=TIME, such as IMG_0001.JPG=10:02:15, not &quot;%1&quot;.</source>
        <translation>--sync aceita PHOTO=TIME, como IMG_0001.JPG=10:02:15, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--offset and --sync exclude each other.</source>
        <translation>--offset e --sync se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--interpolate and --no-interpolate exclude each other.</source>
        <translation>--interpolate e --no-interpolate se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--max-gap takes a whole number of seconds, not &quot;%1&quot;.</source>
        <translation>--max-gap aceita um número inteiro de segundos, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-accuracy takes a whole number of metres, not &quot;%1&quot;.</source>
        <translation>--max-accuracy aceita um número inteiro de metros, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--max-hdop takes a number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--max-hdop aceita um número de 0 a %1, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--min-sats takes a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--min-sats aceita um número inteiro de 0 a %1, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--track-photos takes a folder.</source>
        <translation>--track-photos exige uma pasta.</translation>
    </message>
    <message>
        <source>--track-photos and --no-photos-as-track exclude each other.</source>
        <translation>--track-photos e --no-photos-as-track se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number from 1, not &quot;%1&quot;.</source>
        <translation>--jobs aceita um número inteiro a partir de 1, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--photo-offset and --no-photo-offset exclude each other.</source>
        <translation>--photo-offset e --no-photo-offset se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--gps-time and --no-gps-time exclude each other.</source>
        <translation>--gps-time e --no-gps-time se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--places and --no-places exclude each other.</source>
        <translation>--places e --no-places se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--%1 and --%2 exclude each other.</source>
        <translation>--%1 e --%2 se excluem mutuamente.</translation>
    </message>
    <message>
        <source>--%1 takes ask, yes or no, not &quot;%2&quot;.</source>
        <extracomment>%1 is an option&apos;s name; ask, yes and no are the values it takes.</extracomment>
        <translation>--%1 aceita ask, yes ou no, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--remove-gps needs a folder or photos.</source>
        <translation>--remove-gps exige uma pasta ou fotos.</translation>
    </message>
    <message>
        <source>--remove-gps and --export-gpx exclude each other.</source>
        <translation>--remove-gps e --export-gpx se excluem mutuamente.</translation>
    </message>
    <message>
        <source>A track and a folder are needed.</source>
        <translation>São necessários um trajeto e uma pasta.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the usage: the program&apos;s name, its options and arguments, on four lines.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[y]es, [n]o, [N]o to all, [Y]es to all: </source>
        <extracomment>The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every language: show those letters.</extracomment>
        <translation>[y] sim, [n] não, [N] não para todos, [Y] sim para todos: </translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the warning.</extracomment>
        <translation>%1: aviso: %2</translation>
    </message>
    <message>
        <source>%1: interrupted.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1: interrompido.</translation>
    </message>
    <message>
        <source>%1: %2
Try &quot;%1 --help&quot;.</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the arguments.</extracomment>
        <translation>%1: %2
Tente &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>%1: cannot read &quot;%2&quot;.</source>
        <translation>%1: não é possível ler &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no folder.</source>
        <translation>%1: &quot;%2&quot; não é uma pasta.</translation>
    </message>
    <message>
        <source>%1: --track-photos: &quot;%2&quot; is no folder.</source>
        <translation>%1: --track-photos: &quot;%2&quot; não é uma pasta.</translation>
    </message>
    <message>
        <source>%1: %2 Use --wait to wait for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 says which run holds the folder.</extracomment>
        <translation>%1: %2 Use --wait para esperar que termine.</translation>
    </message>
    <message>
        <source>%1: %2 Waiting for it to finish.</source>
        <translation>%1: %2 Aguardando que termine.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>Georreferencia fotos a partir de um trajeto GPS.</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>Arquivos de trajeto GPS a abrir ao iniciar.</translation>
    </message>
</context>
</TS>
