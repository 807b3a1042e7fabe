<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。</source>
        <translation>ครั้งก่อนโปรแกรมไม่ได้ปิดอย่างปกติ โปรดส่งบันทึกข้อผิดพลาดเพื่อช่วยเราปรับปรุง</translation>
    </message>
    <message>
        <source>ヒント: マウスホイールでモデルの大きさを変えられます</source>
        <translation>เคล็ดลับ: ใช้ล้อเมาส์เพื่อเปลี่ยนขนาดของโมเดล</translation>
    </message>
</context>
<context>
    <name>AccountReauthDialog</name>
    <message>
        <source>サインイン</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>サインインの有効期限が切れました。もう一度サインインしてください。</source>
        <translation>การลงชื่อเข้าใช้หมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>AdjusterItemForm</name>
    <message>
        <source>セット</source>
        <translation>ตั้งค่า</translation>
    </message>
</context>
<context>
    <name>AdjusterPanelForm</name>
    <message>
        <source>トラッキング項目</source>
        <translation>รายการติดตาม</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>ค่าต่ำสุด</translation>
    </message>
    <message>
        <source>トラッキング入力範囲</source>
        <translation>ช่วงอินพุตการติดตาม</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>ค่าสูงสุด</translation>
    </message>
</context>
</TS>
