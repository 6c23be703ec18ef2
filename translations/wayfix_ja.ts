<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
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
        <translation>当社のソフトウェアKestraでは、GPS位置を地図上で表示・調整できます。写真の日付と時刻も修正できます。 </translation>
    </message>
    <message>
        <source>Open GPS file</source>
        <translation>GPSファイルを開く</translation>
    </message>
    <message>
        <source>GPS Exchange File (*.gpx)</source>
        <translation>GPS Exchangeファイル (*.gpx)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open GPS file...</source>
        <translation>GPSファイルを開く...</translation>
    </message>
    <message>
        <source>Select image folder...</source>
        <translation>画像フォルダーを選択...</translation>
    </message>
    <message>
        <source>Select image folder</source>
        <translation>画像フォルダーを選択</translation>
    </message>
    <message>
        <source>Export matched photos...</source>
        <translation>照合した写真をエクスポート...</translation>
    </message>
    <message>
        <source>Save the photos placed on the track as GPX waypoints</source>
        <translation>トラック上に配置された写真をGPXウェイポイントとして保存します</translation>
    </message>
    <message>
        <source>Undo last run...</source>
        <translation>前回の実行を元に戻す...</translation>
    </message>
    <message>
        <source>Set the photos of a run back to what they were before it</source>
        <translation>実行で変更した写真を実行前の状態に戻します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Time zone settings...</source>
        <translation>タイムゾーン設定...</translation>
    </message>
    <message>
        <source>Time zone settings</source>
        <translation>タイムゾーン設定</translation>
    </message>
    <message>
        <source>Geotag RAW files...</source>
        <translation>RAWファイルのジオタグ...</translation>
    </message>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAWファイルのジオタグ</translation>
    </message>
    <message>
        <source>Matching options...</source>
        <translation>照合オプション...</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>照合オプション</translation>
    </message>
    <message>
        <source>Videos&apos; dates are local time</source>
        <translation>動画の日時をローカル時刻とみなす</translation>
    </message>
    <message>
        <source>For cameras that store local time in videos rather than UTC</source>
        <translation>動画にUTCではなくローカル時刻を記録するカメラ向けです</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>プレビュー...</translation>
    </message>
    <message>
        <source>What Start will do with each photo</source>
        <translation>「開始」で各写真に行われる処理</translation>
    </message>
    <message>
        <source>Map...</source>
        <translation>地図...</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Quorvel Systems Website</source>
        <translation>Quorvel Systems ウェブサイト</translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation>フォローする</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>GPS file...</source>
        <translation>GPSファイル...</translation>
    </message>
    <message>
        <source>Image folder...</source>
        <translation>画像フォルダー...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>サブフォルダーを含める</translation>
    </message>
    <message>
        <source>Include videos</source>
        <translation>動画を含める</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>開始時刻：</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>終了時刻：</translation>
    </message>
    <message>
        <source>Track points:</source>
        <translation>トラックポイント：</translation>
    </message>
    <message>
        <source>Open GPS track file</source>
        <translation>GPSトラックファイルを開く</translation>
    </message>
    <message>
        <source>Select the image folder</source>
        <translation>画像フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Image files:</source>
        <translation>画像ファイル：</translation>
    </message>
    <message>
        <source>Select the folder which contains the photos</source>
        <translation>写真が入っているフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>前回の実行を元に戻す</translation>
    </message>
    <message>
        <source>Run to undo:</source>
        <translation>元に戻す実行：</translation>
    </message>
    <message>
        <source>Export matched photos</source>
        <translation>照合した写真をエクスポート</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1 ヘルプ</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
    <message>
        <source>Will ask</source>
        <translation>確認します</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Kept as it is</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Has GPS already</source>
        <translation>GPSデータあり</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか%n件</numerusform>
        </translation>
    </message>
    <message>
        <source>Map tiles unavailable: offline</source>
        <translation>地図タイルを利用できません：オフライン</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Fit track and photos</source>
        <translation>トラックと写真を全体表示</translation>
    </message>
    <message>
        <source>Drag photos from the preview onto the map to place them.</source>
        <translation>プレビューから写真を地図上にドラッグすると配置できます。</translation>
    </message>
    <message>
        <source>Use the track&apos;s position again</source>
        <translation>トラックの位置に戻す</translation>
    </message>
    <message>
        <source>Place selected photos here</source>
        <translation>選択した写真をここに配置</translation>
    </message>
    <message>
        <source>Taken here</source>
        <translation>ここで撮影</translation>
    </message>
    <message>
        <source>Select one photo and choose a point on the track</source>
        <translation>写真を1枚選択し、トラック上の点を選んでください</translation>
    </message>
</context>
<context>
    <name>MatchingDialog</name>
    <message>
        <source>Matching options</source>
        <translation>照合オプション</translation>
    </message>
    <message>
        <source>Camera clock correction (h:mm:ss):</source>
        <translation>カメラの時計の補正（h:mm:ss）：</translation>
    </message>
    <message>
        <source>Added to each photo&apos;s date taken: a camera running 2 min 10 s fast needs -0:02:10.</source>
        <translation>各写真の撮影日時に加算されます。2分10秒進んでいるカメラには -0:02:10 を指定します。</translation>
    </message>
    <message>
        <source>Set from a photo...</source>
        <translation>写真から設定...</translation>
    </message>
    <message>
        <source>Interpolate between track points</source>
        <translation>トラックポイント間を補間する</translation>
    </message>
    <message>
        <source>Skip photos further from the track than</source>
        <translation>トラックから次より離れた写真をスキップ：</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Use the photo&apos;s own UTC offset where it has one</source>
        <translation>写真自体にUTCオフセットがあればそれを使う</translation>
    </message>
    <message>
        <source>Also write the GPS time stamp (UTC)</source>
        <translation>GPSタイムスタンプ（UTC）も書き込む</translation>
    </message>
    <message>
        <source>Also write the place&apos;s name (city, region, country)</source>
        <translation>地名（市区町村、地域、国）も書き込む</translation>
    </message>
    <message>
        <source>Leave out history points less accurate than</source>
        <translation>精度が次より低い履歴ポイントを除外：</translation>
    </message>
    <message>
        <source>For phone location histories (.json files): points whose stated accuracy is worse are not used.</source>
        <translation>スマートフォンの位置情報履歴（.jsonファイル）用：記録された精度がこれより悪いポイントは使用しません。</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Corrections by camera (empty: the one above):</source>
        <translation>カメラごとの補正（空欄：上の補正）：</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Drifting clock: each photo of a clock adds a correction</source>
        <translation>時計のずれ：時計の写真ごとに補正を追加する</translation>
    </message>
    <message>
        <source>Between two photos of a clock the correction changes linearly in time; before the first and after the last the nearest one holds.</source>
        <translation>時計の写真2枚の間では、補正は時間に比例して変化します。最初の写真より前と最後の写真より後では、最も近い補正が使われます。</translation>
    </message>
    <message>
        <source>Also write the direction and speed of travel</source>
        <translation>進行方向と速度も書き込む</translation>
    </message>
    <message>
        <source>Also write it as the direction the camera faced</source>
        <translation>それをカメラの向きとしても書き込む</translation>
    </message>
    <message>
        <source>Also write the fix quality (DOP, satellites, 2D/3D)</source>
        <translation>測位品質（DOP、衛星数、2D/3D）も書き込む</translation>
    </message>
    <message>
        <source>Leave out track points with HDOP above</source>
        <translation>HDOPが次を超えるトラックポイントを除外：</translation>
    </message>
    <message>
        <source>Leave out track points with fewer satellites than</source>
        <translation>衛星数が次より少ないトラックポイントを除外：</translation>
    </message>
    <message>
        <source>Use photos that have GPS data as track points</source>
        <translation>GPSデータのある写真をトラックポイントとして使う</translation>
    </message>
    <message numerus="yes">
        <source>drifting, %n clock photo(s)</source>
        <translation>
            <numerusform>ずれあり、時計の写真%n枚</numerusform>
        </translation>
    </message>
    <message>
        <source>Every other camera: %1 (replaces the one above)</source>
        <translation>その他のカメラ：%1（上の補正に代わります）</translation>
    </message>
    <message>
        <source>Photo of a clock</source>
        <translation>時計の写真</translation>
    </message>
    <message>
        <source>The time the clock shows (HH:MM:SS, or YYYY:MM:DD HH:MM:SS):</source>
        <translation>時計が示す時刻（HH:MM:SS または YYYY:MM:DD HH:MM:SS）：</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>ファイル%1を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>The file %1 is not a track file: it holds no GPX document (it may be a text file or a picture, say).</source>
        <translation>ファイル%1はトラックファイルではありません。GPXドキュメントが含まれていません（テキストファイルや画像などの可能性があります）。</translation>
    </message>
    <message>
        <source>The file %1 doesn&apos;t contain any track points.</source>
        <translation>ファイル%1にはトラックポイントがありません。</translation>
    </message>
    <message>
        <source>The track points of the file %1 have no times, so no photo can be matched to them.</source>
        <translation>ファイル%1のトラックポイントには時刻がないため、写真を照合できません。</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints and no track, so it cannot place photos.</source>
        <translation>ファイル%1にはウェイポイントだけでトラックがないため、写真を配置できません。</translation>
    </message>
    <message>
        <source>The file %1 holds only waypoints or routes and no track. Its route points have no times, so it cannot place photos.</source>
        <translation>ファイル%1にはウェイポイントかルートだけでトラックがありません。ルートポイントには時刻がないため、写真を配置できません。</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times; they are not used as a track.</source>
        <translation>ファイル%1にはトラックがなく、ポイントに時刻のあるルートだけがあります。ルートはトラックとして使用しません。</translation>
    </message>
    <message>
        <source>The file %1 holds no track, only routes whose points have times. Use the route points as the track?</source>
        <translation>ファイル%1にはトラックがなく、ポイントに時刻のあるルートだけがあります。ルートポイントをトラックとして使いますか？</translation>
    </message>
    <message>
        <source>The track loaded before, %1, stays loaded.</source>
        <translation>以前に読み込んだトラック%1はそのまま残ります。</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1), so some of its track points may be missing. Track points read: %2.</source>
        <translation>ファイルが破損しているため（最初のエラーは%1行目）、一部のトラックポイントが欠けている可能性があります。読み込んだトラックポイント：%2。</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2), so some of its track points may be missing. Track points read from it: %3.</source>
        <translation>ファイル%1が破損しているため（最初のエラーは%2行目）、一部のトラックポイントが欠けている可能性があります。このファイルから読み込んだトラックポイント：%3。</translation>
    </message>
    <message>
        <source>The file is damaged (first fault in line %1, byte %2), so the track points after it are missing. Track points read: %3.</source>
        <translation>ファイルが破損しているため（最初のエラーは%1行目、%2バイト目）、それ以降のトラックポイントは欠けています。読み込んだトラックポイント：%3。</translation>
    </message>
    <message>
        <source>The file %1 is damaged (first fault in line %2, byte %3), so the track points after it are missing. Track points read from it: %4.</source>
        <translation>ファイル%1が破損しているため（最初のエラーは%2行目、%3バイト目）、それ以降のトラックポイントは欠けています。このファイルから読み込んだトラックポイント：%4。</translation>
    </message>
    <message>
        <source>This JSON file is no phone location history. Expected Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>このJSONファイルはスマートフォンの位置情報履歴ではありません。GoogleのRecords.json（&quot;locations&quot;リスト）、Semantic Location Historyの1か月分（&quot;timelineObjects&quot;）、またはスマートフォンのTimeline.json（&quot;semanticSegments&quot;または&quot;rawSignals&quot;）が必要です。</translation>
    </message>
    <message>
        <source>This file is not valid JSON (first fault in line %1, byte %2). Expected a phone location history: Google&apos;s Records.json (a &quot;locations&quot; list), a month of Semantic Location History (&quot;timelineObjects&quot;) or the phone&apos;s Timeline.json (&quot;semanticSegments&quot; or &quot;rawSignals&quot;).</source>
        <translation>このファイルは有効なJSONではありません（最初のエラーは%1行目、%2バイト目）。スマートフォンの位置情報履歴が必要です：GoogleのRecords.json（&quot;locations&quot;リスト）、Semantic Location Historyの1か月分（&quot;timelineObjects&quot;）、またはスマートフォンのTimeline.json（&quot;semanticSegments&quot;または&quot;rawSignals&quot;）。</translation>
    </message>
    <message>
        <source>These files could not be read, so the track is made of the others:
%1</source>
        <translation>次のファイルは読み込めなかったため、残りのファイルからトラックを作成しました：
%1</translation>
    </message>
    <message>
        <source>Another Wayfixer run (process %2) is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>別のWayfixerの実行（プロセス%2）が「%1」内の写真にジオタグを付けています。同時に2つ実行すると、互いの位置を上書きするおそれがあります。</translation>
    </message>
    <message>
        <source>Another Wayfixer run is geotagging the photos in &quot;%1&quot;. Two runs at once could write over each other&apos;s positions.</source>
        <translation>別のWayfixerの実行が「%1」内の写真にジオタグを付けています。同時に2つ実行すると、互いの位置を上書きするおそれがあります。</translation>
    </message>
    <message>
        <source>Start again once it has finished.</source>
        <translation>その実行が終わってから、もう一度開始してください。</translation>
    </message>
    <message>
        <source>%1 (+%2 more)</source>
        <translation>%1（ほか%2件）</translation>
    </message>
    <message>
        <source>Reading %1 files needs the program gpsbabel, which was not found.

Install the package &quot;gpsbabel&quot; and open the file again. GPX files are read without it.</source>
        <translation>%1ファイルを読み込むにはgpsbabelプログラムが必要ですが、見つかりませんでした。

パッケージ&quot;gpsbabel&quot;をインストールしてから、ファイルをもう一度開いてください。GPXファイルはgpsbabelなしで読み込めます。</translation>
    </message>
    <message>
        <source>gpsbabel could not read the track file:
%1</source>
        <translation>gpsbabelがトラックファイルを読み込めませんでした：
%1</translation>
    </message>
    <message>
        <source>it gave no reason (exit status %1)</source>
        <translation>理由は示されませんでした（終了ステータス%1）</translation>
    </message>
    <message>
        <source>gpsbabel did not finish reading the track file within %1 seconds.</source>
        <translation>gpsbabelが%1秒以内にトラックファイルの読み込みを終えませんでした。</translation>
    </message>
    <message>
        <source>All track files (%1)</source>
        <translation>すべてのトラックファイル (%1)</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t contain any supported image file!</source>
        <translation>フォルダーに対応する画像ファイルがありません。</translation>
    </message>
    <message>
        <source>No supported images here; %1 in %2 subfolders: %3</source>
        <translation>ここには対応する画像がありません。%2個のサブフォルダーに%1件あります：%3</translation>
    </message>
    <message>
        <source>No supported images here; %1 in 1 subfolder: %2</source>
        <translation>ここには対応する画像がありません。1個のサブフォルダーに%1件あります：%2</translation>
    </message>
    <message>
        <source>tick Include subfolders.</source>
        <translation>「サブフォルダーを含める」をオンにしてください。</translation>
    </message>
    <message>
        <source>use --recursive.</source>
        <translation>--recursive を使ってください。</translation>
    </message>
    <message>
        <source>%1 in %2 folders</source>
        <translation>%1件（%2フォルダー）</translation>
    </message>
    <message>
        <source>Cannot read the subfolder &quot;%1&quot;: its photos are skipped.</source>
        <translation>サブフォルダー「%1」を読み込めません。その中の写真はスキップします。</translation>
    </message>
    <message>
        <source>Could not open Browser</source>
        <translation>ブラウザーを開けませんでした</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Saved 1 waypoint in &quot;%1&quot;.</source>
        <translation>1件のウェイポイントを「%1」に保存しました。</translation>
    </message>
    <message>
        <source>Saved %1 waypoints in &quot;%2&quot;.</source>
        <translation>%1件のウェイポイントを「%2」に保存しました。</translation>
    </message>
    <message>
        <source>The help page %1 was not found: it belongs beside the program or in its installed data folder.</source>
        <translation>ヘルプページ%1が見つかりません。プログラムと同じ場所か、インストールされたデータフォルダーに置く必要があります。</translation>
    </message>
    <message>
        <source>The file %s is write protected. Are you sure you want to save the changes?</source>
        <translation>ファイル%sは書き込み禁止です。変更を保存してもよろしいですか？</translation>
    </message>
    <message>
        <source>Overwrite existing GPS data in %s?</source>
        <translation>%sの既存のGPSデータを上書きしますか？</translation>
    </message>
    <message>
        <source>It has %1; the track puts it at %2, %3 away.</source>
        <translation>現在の位置は%1です。トラックによる位置は%2で、%3離れています。</translation>
    </message>
    <message>
        <source>It has %1; you placed it at %2, %3 away.</source>
        <translation>現在の位置は%1です。手動で配置した位置は%2で、%3離れています。</translation>
    </message>
    <message>
        <source>Overwrite the place names in %s?</source>
        <translation>%sの地名を上書きしますか？</translation>
    </message>
    <message>
        <source>ExifTool could not be started, so no photo can be read or geotagged.

Install the program &quot;exiftool&quot; (Debian package libimage-exiftool-perl) and start Wayfixer again.</source>
        <translation>ExifToolを起動できなかったため、写真の読み込みもジオタグ付けもできません。

プログラム&quot;exiftool&quot;（Debianパッケージ libimage-exiftool-perl）をインストールしてから、Wayfixerをもう一度起動してください。</translation>
    </message>
    <message>
        <source>ExifTool stopped answering: three photos in a row got no answer, even from a freshly started ExifTool, so the run was ended. Photos not reached: %1.</source>
        <translation>ExifToolが応答しなくなりました。ExifToolを再起動しても3枚続けて応答がなかったため、実行を終了しました。処理されなかった写真：%1。</translation>
    </message>
    <message>
        <source>ExifTool %1</source>
        <translation>ExifTool %1</translation>
    </message>
    <message>
        <source>ExifTool not found</source>
        <translation>ExifToolが見つかりません</translation>
    </message>
    <message>
        <source>ExifTool left the file unchanged: it cannot store GPS data in this format</source>
        <translation>ExifToolはファイルを変更しませんでした：この形式にはGPSデータを保存できません</translation>
    </message>
    <message>
        <source>Write (placed by hand)</source>
        <translation>書き込む（手動で配置）</translation>
    </message>
    <message>
        <source>Remove GPS data</source>
        <translation>GPSデータを削除</translation>
    </message>
    <message>
        <source>Remove GPS data from %1</source>
        <translation>%1からGPSデータを削除</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file, so not a photo</source>
        <translation>通常のファイルではないため、写真ではありません</translation>
    </message>
    <message>
        <source>not a supported photo format, so left out (supported: %1)</source>
        <translation>対応していない写真形式のため除外しました（対応形式：%1）</translation>
    </message>
    <message>
        <source>ExifTool could not write the file</source>
        <translation>ExifToolがファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>something that is no file (a folder or a link, say) bears the name of its XMP sidecar</source>
        <translation>XMPサイドカーファイルの名前が、ファイル以外のもの（フォルダーやリンクなど）に使われています</translation>
    </message>
    <message>
        <source>the file is a symbolic link, which is not written through: it may lead out of the folder</source>
        <translation>ファイルはシンボリックリンクです。フォルダーの外を指している可能性があるため、リンク先には書き込みません</translation>
    </message>
    <message>
        <source>something already bears the name of ExifTool&apos;s temporary file &quot;%1&quot;, so the file was not written</source>
        <translation>ExifToolの一時ファイル名「%1」が既に使われているため、ファイルに書き込みませんでした</translation>
    </message>
    <message>
        <source>removed &quot;%1&quot;, a temporary file left behind by an earlier run</source>
        <translation>以前の実行で残された一時ファイル「%1」を削除しました</translation>
    </message>
    <message>
        <source>ExifTool did not answer in time</source>
        <translation>ExifToolが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>ExifTool ended before it answered (it was killed or crashed)</source>
        <translation>ExifToolが応答する前に終了しました（強制終了またはクラッシュ）</translation>
    </message>
    <message>
        <source>the written copy could not be put in the file&apos;s place</source>
        <translation>書き込んだコピーを元のファイルと置き換えられませんでした</translation>
    </message>
    <message>
        <source>the undo journal could not be written (%1), so the file was not changed</source>
        <translation>元に戻すための実行記録を書き込めなかったため（%1）、ファイルは変更していません</translation>
    </message>
    <message>
        <source>ExifTool gave no values of the tags to keep</source>
        <translation>ExifToolから保持するタグの値を取得できませんでした</translation>
    </message>
    <message>
        <source>the journal names no plain tag (&quot;%1&quot;), so nothing was written</source>
        <translation>実行記録に正しいタグ名がない（&quot;%1&quot;）ため、何も書き込みませんでした</translation>
    </message>
    <message>
        <source>the file name is not valid UTF-8, so it cannot be passed to ExifTool</source>
        <translation>ファイル名が有効なUTF-8ではないため、ExifToolに渡せません</translation>
    </message>
    <message>
        <source>the file name holds a line break together with &quot;$&quot; or &quot;@&quot;, so it cannot be passed to ExifTool</source>
        <translation>ファイル名に改行と&quot;$&quot;または&quot;@&quot;が含まれているため、ExifToolに渡せません</translation>
    </message>
    <message>
        <source>Removed a temporary file of ExifTool&apos;s that an earlier run left behind.</source>
        <translation>以前の実行で残されたExifToolの一時ファイルを1個削除しました。</translation>
    </message>
    <message>
        <source>Removed %1 temporary files of ExifTool&apos;s that earlier runs left behind.</source>
        <translation>以前の実行で残されたExifToolの一時ファイルを%1個削除しました。</translation>
    </message>
    <message>
        <source>%1 not written: %2</source>
        <translation>%1件を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>The time shown must be HH:MM:SS or YYYY:MM:DD HH:MM:SS.</source>
        <translation>時計の時刻は HH:MM:SS または YYYY:MM:DD HH:MM:SS の形式で入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read.</source>
        <translation>「%1」には読み取れる撮影日時がありません。</translation>
    </message>
    <message>
        <source>The time shown is more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>時計の時刻が「%1」の撮影日時から9999時間以上離れています。</translation>
    </message>
    <message>
        <source>Start auto geotagging</source>
        <translation>自動ジオタグ付けを開始</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Finished (skipped 1 file).</source>
        <translation>完了しました（1個のファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Finished (skipped %1 files).</source>
        <translation>完了しました（%1個のファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files.</source>
        <translation>%2個中%1個のファイルを処理した時点で停止しました。</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped 1 file).</source>
        <translation>%2個中%1個のファイルを処理した時点で停止しました（1個のファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Stopped after %1 of %2 files (skipped %3 files).</source>
        <translation>%2個中%1個のファイルを処理した時点で停止しました（%3個のファイルをスキップ）。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Placed at a track point %1 away; the nearest point is %2 away.</source>
        <translation>時間差%1のトラックポイントに配置しました。最も近いポイントとの時間差は%2です。</translation>
    </message>
    <message>
        <source>Taken in a pause between two track segments, %1 from the nearest point.</source>
        <translation>トラックの2つのセグメントの間の中断中に撮影されています。最も近いポイントとの時間差は%1です。</translation>
    </message>
    <message>
        <source>The photo records UTC%1, but the time zone setting gives it UTC%2.</source>
        <translation>写真にはUTC%1が記録されていますが、タイムゾーン設定ではUTC%2になります。</translation>
    </message>
    <message>
        <source>The track (%1 to %2) and the photos (%3 to %4) do not overlap in time: check the time zone and the camera&apos;s clock.</source>
        <translation>トラック（%1～%2）と写真（%3～%4）の時間帯が重なっていません。タイムゾーンとカメラの時計を確認してください。</translation>
    </message>
    <message>
        <source>Local time (%1)</source>
        <translation>ローカル時刻（%1）</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>タイムゾーン %1</translation>
    </message>
    <message>
        <source>Time zone %1, its own rules</source>
        <translation>タイムゾーン %1（独自の規則）</translation>
    </message>
    <message>
        <source>Time zone of where each photo was taken</source>
        <translation>各写真の撮影場所のタイムゾーン</translation>
    </message>
    <message>
        <source>Time zone %1, summer time (+1 h)</source>
        <translation>タイムゾーン %1、夏時間（+1 h）</translation>
    </message>
    <message>
        <source>clock correction %1</source>
        <translation>時計の補正 %1</translation>
    </message>
    <message>
        <source>clock correction from %1</source>
        <translation>時計の補正（%1から）</translation>
    </message>
    <message>
        <source>own clock corrections for %1</source>
        <translation>%1の個別の時計の補正</translation>
    </message>
    <message>
        <source>clock correction drifting between clock photos</source>
        <translation>時計の写真の間で変化する時計の補正</translation>
    </message>
    <message>
        <source>interpolated</source>
        <translation>補間</translation>
    </message>
    <message>
        <source>gap limit %1</source>
        <translation>間隔の上限 %1</translation>
    </message>
    <message>
        <source>photos&apos; own UTC offsets</source>
        <translation>写真自体のUTCオフセット</translation>
    </message>
    <message>
        <source>GPS time written</source>
        <translation>GPS時刻を書き込み</translation>
    </message>
    <message>
        <source>place names written</source>
        <translation>地名を書き込み</translation>
    </message>
    <message>
        <source>direction and speed written</source>
        <translation>方向と速度を書き込み</translation>
    </message>
    <message>
        <source>camera direction written</source>
        <translation>カメラの向きを書き込み</translation>
    </message>
    <message>
        <source>fix quality written</source>
        <translation>測位品質を書き込み</translation>
    </message>
    <message>
        <source>points over HDOP %1 left out</source>
        <translation>HDOP %1超のポイントを除外</translation>
    </message>
    <message>
        <source>points with fewer than %1 satellites left out</source>
        <translation>衛星数%1未満のポイントを除外</translation>
    </message>
    <message>
        <source>photos with GPS data as track points</source>
        <translation>GPSデータのある写真をトラックポイントに使用</translation>
    </message>
    <message>
        <source>The places table %1 could not be read (%2). Install the package &quot;libtimezonemap-data&quot; to find places and zones by position.</source>
        <translation>地名テーブル%1を読み込めませんでした（%2）。位置から地名とタイムゾーンを求めるには、パッケージ&quot;libtimezonemap-data&quot;をインストールしてください。</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>no places in it</source>
        <translation>地名が含まれていません</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction?</source>
        <translation>「%1」をトラックが%3に通過するこの地点に配置するには、カメラの時計に%2の補正が必要です。

%2を時計の補正として使いますか？</translation>
    </message>
    <message>
        <source>For &quot;%1&quot; to be placed here, where the track passes at %3, the camera clock needs a correction of %2.

Use %2 as the clock correction for %4?</source>
        <translation>「%1」をトラックが%3に通過するこの地点に配置するには、カメラの時計に%2の補正が必要です。

%2を%4の時計の補正として使いますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no date taken that can be read, so no clock correction can place it.</source>
        <translation>「%1」には読み取れる撮影日時がないため、時計の補正では配置できません。</translation>
    </message>
    <message>
        <source>The track passes here more than 9999 hours from the date taken of &quot;%1&quot;.</source>
        <translation>トラックがこの地点を通過する時刻は、「%1」の撮影日時から9999時間以上離れています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has not been read yet. Try again once the preview has read it.</source>
        <translation>「%1」はまだ読み込まれていません。プレビューで読み込まれてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Wayfixer run journal (or one of a newer version), so nothing was undone.</source>
        <translation>「%1」はWayfixerの実行記録ではない（または新しいバージョンのものである）ため、何も元に戻していません。</translation>
    </message>
    <message>
        <source>This run was undone already, so nothing was done.</source>
        <translation>この実行は既に元に戻されているため、何も行いませんでした。</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>元に戻せる実行はありません。</translation>
    </message>
    <message>
        <source>There is no run &quot;%1&quot;.</source>
        <translation>実行「%1」はありません。</translation>
    </message>
    <message>
        <source>Undone: %1 files set back, %2 sidecars the run made removed.</source>
        <translation>元に戻しました：%1個のファイルを復元し、実行で作成されたサイドカーファイル%2個を削除しました。</translation>
    </message>
    <message>
        <source>The journal ends in a damaged line (the run was cut short); the writes before it were undone.</source>
        <translation>実行記録が破損した行で終わっています（実行が途中で中断されました）。それより前の書き込みは元に戻しました。</translation>
    </message>
    <message>
        <source>%1: changed since the run, left alone</source>
        <translation>%1：実行後に変更されているため、そのままにしました</translation>
    </message>
    <message>
        <source>%1: no longer there, skipped</source>
        <translation>%1：存在しないため、スキップしました</translation>
    </message>
    <message>
        <source>%1: could not be set back: %2</source>
        <translation>%1：復元できませんでした：%2</translation>
    </message>
    <message>
        <source>%1  %2  %3 photos</source>
        <translation>%1  %2  写真%3枚</translation>
    </message>
    <message>
        <source>(undone)</source>
        <translation>（元に戻し済み）</translation>
    </message>
    <message>
        <source>Set the photos of this run back to what they were before it?

%1

Photos changed since the run are left alone.</source>
        <translation>この実行で変更した写真を実行前の状態に戻しますか？

%1

実行後に変更された写真はそのままにします。</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <source>Write into the photo</source>
        <translation>写真に書き込む</translation>
    </message>
    <message>
        <source>Write into %1</source>
        <translation>%1に書き込む</translation>
    </message>
    <message>
        <source>Will ask: has place names</source>
        <translation>確認します：地名あり</translation>
    </message>
    <message>
        <source>Will ask: has GPS data</source>
        <translation>確認します：GPSデータあり</translation>
    </message>
    <message>
        <source>Will ask: write-protected</source>
        <translation>確認します：書き込み禁止</translation>
    </message>
    <message>
        <source>Cannot write: its sidecar&apos;s name is taken</source>
        <translation>書き込めません：サイドカーファイルの名前が使われています</translation>
    </message>
    <message>
        <source>Not read: ExifTool did not answer</source>
        <translation>未読み込み：ExifToolが応答しませんでした</translation>
    </message>
    <message>
        <source>Not read yet</source>
        <translation>未読み込み</translation>
    </message>
    <message>
        <source>Skip: no date taken</source>
        <translation>スキップ：撮影日時なし</translation>
    </message>
    <message>
        <source>Skip: beyond the gap limit</source>
        <translation>スキップ：間隔の上限を超過</translation>
    </message>
    <message>
        <source>Skip: the file is missing</source>
        <translation>スキップ：ファイルがありません</translation>
    </message>
    <message>
        <source>Skip: the name cannot be passed to ExifTool</source>
        <translation>スキップ：名前をExifToolに渡せません</translation>
    </message>
    <message>
        <source>Skip: a symbolic link, not followed</source>
        <translation>スキップ：シンボリックリンク（たどりません）</translation>
    </message>
    <message>
        <source>Skip: no GPS data</source>
        <translation>スキップ：GPSデータなし</translation>
    </message>
    <message>
        <source>Skip: outside the track</source>
        <translation>スキップ：トラックの範囲外</translation>
    </message>
    <message>
        <source>%1 to write</source>
        <translation>書き込み %1件</translation>
    </message>
    <message>
        <source>%1 with GPS data (will ask)</source>
        <translation>GPSデータあり %1件（確認します）</translation>
    </message>
    <message>
        <source>%1 write-protected (will ask)</source>
        <translation>書き込み禁止 %1件（確認します）</translation>
    </message>
    <message>
        <source>%1 outside the track</source>
        <translation>トラックの範囲外 %1件</translation>
    </message>
    <message>
        <source>%1 beyond the gap limit</source>
        <translation>間隔の上限を超過 %1件</translation>
    </message>
    <message>
        <source>%1 without a date</source>
        <translation>日時なし %1件</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>ファイルなし %1件</translation>
    </message>
    <message>
        <source>%1 with unusable names</source>
        <translation>使用できない名前 %1件</translation>
    </message>
    <message>
        <source>%1 symbolic links</source>
        <translation>シンボリックリンク %1件</translation>
    </message>
    <message>
        <source>%1 that cannot be written</source>
        <translation>書き込めない写真 %1件</translation>
    </message>
    <message>
        <source>%1 not read</source>
        <translation>未読み込み %1件</translation>
    </message>
    <message>
        <source>%1 still to read</source>
        <translation>読み込み待ち %1件</translation>
    </message>
    <message>
        <source>%1 (%2 away)</source>
        <translation>%1（%2離れています）</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Track time</source>
        <translation>トラックの時刻</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>GPS data now</source>
        <translation>現在のGPSデータ</translation>
    </message>
    <message>
        <source>On Start</source>
        <translation>開始時の処理</translation>
    </message>
    <message>
        <source>Time check</source>
        <translation>時刻チェック</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start with selected photos only</source>
        <translation>選択した写真だけで開始</translation>
    </message>
    <message>
        <source>Place at position...</source>
        <translation>位置を指定して配置...</translation>
    </message>
    <message>
        <source>Remove GPS data...</source>
        <translation>GPSデータを削除...</translation>
    </message>
    <message>
        <source>Clear placements</source>
        <translation>手動配置をクリア</translation>
    </message>
    <message>
        <source>Select the photos to place first.</source>
        <translation>先に配置する写真を選択してください。</translation>
    </message>
    <message>
        <source>Place at position</source>
        <translation>位置を指定して配置</translation>
    </message>
    <message>
        <source>Position for the photo, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>写真の位置（例：47.1, 11.2 または N 47° 6.000&apos; E 11° 12.000&apos;）：</translation>
    </message>
    <message>
        <source>Position for the %1 photos, such as 47.1, 11.2 or N 47° 6.000&apos; E 11° 12.000&apos;:</source>
        <translation>%1枚の写真の位置（例：47.1, 11.2 または N 47° 6.000&apos; E 11° 12.000&apos;）：</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of 1 photo? A photo whose data is kept in a sidecar loses it there.</source>
        <translation>1枚の写真のGPSデータ（位置とGPSタイムスタンプ）を削除しますか？データがサイドカーファイルにある写真は、サイドカーファイルから削除されます。</translation>
    </message>
    <message>
        <source>Remove the GPS data (position and GPS time stamp) of %1 photos? Photos whose data is kept in a sidecar lose it there.</source>
        <translation>%1枚の写真のGPSデータ（位置とGPSタイムスタンプ）を削除しますか？データがサイドカーファイルにある写真は、サイドカーファイルから削除されます。</translation>
    </message>
</context>
<context>
    <name>RawFilesDialog</name>
    <message>
        <source>Geotag RAW files</source>
        <translation>RAWファイルのジオタグ</translation>
    </message>
    <message>
        <source>Save GPS data in XMP sidecar files only</source>
        <translation>GPSデータをXMPサイドカーファイルにのみ保存する</translation>
    </message>
    <message>
        <source>If sidecar files already exist, these will be used regardless of this setting. Otherwise metadata will be directly embedded in RAW files.</source>
        <translation>サイドカーファイルが既にある場合は、この設定にかかわらずそれが使われます。ない場合は、メタデータをRAWファイルに直接埋め込みます。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time zone settings</source>
        <translation>タイムゾーン設定</translation>
    </message>
    <message>
        <source>Use local time</source>
        <translation>ローカル時刻を使う</translation>
    </message>
    <message>
        <source>Use local time (%1)</source>
        <translation>ローカル時刻を使う（%1）</translation>
    </message>
    <message>
        <source>Set time zone</source>
        <translation>タイムゾーンを指定</translation>
    </message>
    <message>
        <source>Daylight savings time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Zone by name, with its own summer time</source>
        <translation>名前で選ぶタイムゾーン（独自の夏時間あり）</translation>
    </message>
    <message>
        <source>Any part of the name: Berlin, Kolkata, New York</source>
        <translation>名前の一部：Berlin、Kolkata、New York</translation>
    </message>
    <message>
        <source>Where each photo was taken</source>
        <translation>各写真の撮影場所</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Geotags photos from a GPS track.</source>
        <translation>GPSトラックから写真にジオタグを付けます。</translation>
    </message>
    <message>
        <source>GPS track files to open at the start.</source>
        <translation>起動時に開くGPSトラックファイル。</translation>
    </message>
</context>
</TS>
