import React from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';
import { Modal } from './Modal.jsx';
import './dialogs.css';

// Asks whether each device waiting for the vault key may have it. The list belongs to
// the root view; this dialog only removes the devices it has answered for. Each
// device's key fingerprint is shown, and sent with the approval, so the user can
// compare it with the one the waiting device shows: the native side refuses the
// approval if the server now lists another key.
export function DeviceApprovalDialog({ devices, setDevices }) {
  const toast = useToast();
  const drop = (id) => setDevices((list) => list.filter((d) => d.id !== id));

  const reject = async (device) => {
    try {
      await backend.revokeDevice(device.id);
      drop(device.id);
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  const approve = async (device) => {
    try {
      await backend.approveDevice(device.id, device.fingerprint);
      toast(`${device.name} can now open your vault`);
      drop(device.id);
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <Modal width={440} label="Let another device in?" testId="device-approval-dialog">
      <h2>Let another device in?</h2>
      <p className="modal-hint" style={{ marginTop: 0 }}>
        A Tarnwell installation signed in as you is waiting for a copy of your vault key. Approve it only if this is
        you — approving seals your key to that machine, and it can then read everything in your vault.
      </p>
      {devices.map((device) => (
        <div className="device-block" key={device.id} data-testid="pending-device">
          <div className="modal-label">Device</div>
          <div className="mono" data-testid="pending-device-name">
            {device.name}
          </div>
          {device.fingerprint ? (
            <>
              <div className="modal-label" style={{ marginTop: 8 }}>
                Key fingerprint
              </div>
              <div className="fingerprint" data-testid="pending-device-fingerprint">
                {device.fingerprint}
              </div>
            </>
          ) : null}
          <div className="row" style={{ marginTop: 10 }}>
            <button type="button" className="danger" data-testid="device-reject" onClick={() => reject(device)}>
              Not me — reject
            </button>
            <span style={{ flex: 1 }} />
            <button type="button" className="primary" data-testid="device-approve" onClick={() => approve(device)}>
              Approve
            </button>
          </div>
        </div>
      ))}
    </Modal>
  );
}
